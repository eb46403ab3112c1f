// The KRYONVEL Selection Programme: the frame window runs the start-up and holds everything else.
#include "app/TMainForm.h"
#include "pictures/ProductPictures.h"
#include "platform/RuntimeDir.h"
#include "selection/TFormSV.h"
#include "selection/TFormTHV.h"
#include "selection/TFormVflS.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    EnsureRuntimeDir();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kryonvel"));
    QApplication::setWindowIcon(QIcon(ProductPictures::mark()));

    MainFormOptions options;
    options.arguments = QApplication::arguments().mid(1);
    options.showIntroScreen = true;
    options.createSelectionWindow = [](ProductFamily family,
                                       ProgramContext& context) -> SelectionWindow* {
        if (!context.properties)
            return nullptr;
        switch (family) {
        case ProductFamily::SeparatingHood:
            return new TFormTHV(context);
        case ProductFamily::Screw:
            return new TFormSV(context);
        case ProductFamily::CondensingUnit:
            return new TFormVflS(context);
        }
        return nullptr;
    };
    TMainForm frame(std::move(options));
    frame.show();
    return QApplication::exec();
}
