#include "shell/ProgramLetterhead.h"

#include "pictures/ProductPictures.h"
#include "shell/ProgramSettings.h"
#include "shell/ProgramVersion.h"

LetterheadData ProgramLetterhead(const MakerData& maker, const QString& settingsFile,
                                 Language language, QDate date) {
    LetterheadData letterhead;
    letterhead.language = language;
    letterhead.maker = {maker.name, maker.address1, maker.address2, maker.phone, maker.fax};
    letterhead.logo = PrintGraphic::fromImage(ProductPictures::logo().toImage());
    letterhead.programVersion = ProgramVersion(settingsFile);
    letterhead.date = date;
    return letterhead;
}
