#include "shell/DialogRunner.h"

#include <QDialog>

int RunDialog(const DialogRunner& runner, QDialog& dialog) {
    return runner ? runner(dialog) : dialog.exec();
}
