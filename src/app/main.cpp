// The KRYONVEL Selection Programme: the frame window runs the start-up and holds everything else.
#include "app/TMainForm.h"
#include "selection/TFormTHV.h"
#include "shell/ProductPictures.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kryonvel"));
    QApplication::setWindowIcon(QIcon(ProductPictures::mark()));

    MainFormOptions options;
    options.arguments = QApplication::arguments().mid(1);
    options.showIntroScreen = true;
    options.createSelectionWindow = [](int family, ProgramContext& context) -> SelectionWindow* {
        if (family == 1 && context.properties)
            return new TFormTHV(context);
        return nullptr;
    };
    TMainForm frame(std::move(options));
    frame.show();
    return QApplication::exec();
}
