#pragma once
// The data sheet dialog's tests: the program's objects on the whole demonstration program
// folder (read only), in English with a decimal point, beside a separating hood window.
#include "../selection/WindowFixture.h"
#include "selection/TFormTHV.h"
#include "shell/ProgramContext.h"
#include "shell/ProgramPaths.h"
#include "support/DemoCatalogue.h"
#include "texts/Language.h"
#include "texts/TextListFile.h"

namespace kvtest {

class DataSheetWindowFixture : public DemoWindowFixture<TFormTHV> {
protected:
    void SetUp() override {
        DemoWindowFixture::SetUp();
        context.paths = ProgramPaths::inFolder(demoProgramFolder());
        context.language = Language(2);
        context.decimalSeparator = QLatin1Char('.');
        LoadDescriptionTexts(context.paths.dataFolder, context.language, context.descriptionTexts,
                             context.commentTexts, messages);
    }
};

} // namespace kvtest
