// The KRYONVEL Selection Programme: the frame window runs the start-up and holds everything else.
#include "app/StartCheck.h"
#include "app/TMainForm.h"
#include "pictures/ProductPictures.h"
#include "platform/RuntimeDir.h"
#include "selection/FamilyWindows.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc > 1 && QFile::decodeName(argv[1]) == CheckStartSwitch) {
        // No window and no display: only what the start would open.
        QStringList arguments;
        for (int i = 2; i < argc; ++i)
            arguments.append(QFile::decodeName(argv[i]));
        QTextStream out(stdout);
        QTextStream errors(stderr);
        return CheckStart(arguments, out, errors);
    }
    EnsureRuntimeDir();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kryonvel"));
    QApplication::setWindowIcon(QIcon(ProductPictures::mark()));

    MainFormOptions options;
    options.arguments = QApplication::arguments().mid(1);
    options.showIntroScreen = true;
    options.createSelectionWindow = [](ProductFamily family,
                                       ProgramContext& context) -> SelectionWindow* {
        return context.properties ? CreateFamilyWindow(family, context) : nullptr;
    };
    TMainForm frame(std::move(options));
    frame.show();
    return QApplication::exec();
}
