#include "widgets/QtMessageService.h"

#include "texts/Language.h"
#include "texts/Texts.h"

#include <QMessageBox>

MessageService::Answer QtMessageService::show(Kind kind, const QString& text) {
    QMessageBox box(m_parent);
    box.setWindowTitle(LoadText(999, TextOffset));
    box.setText(text);
    switch (kind) {
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Kind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Kind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    }
    const int pressed = box.exec();
    if (kind != Kind::Confirmation)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
