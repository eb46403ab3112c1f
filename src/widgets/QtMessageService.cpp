#include "widgets/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>

MessageService::Answer QtMessageService::show(Kind kind, const QString& text) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    if (!owner)
        owner = m_parent;
    QMessageBox box(owner);
    box.setWindowTitle(m_language.text(TextId::ProgramTitle));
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
    case Kind::SaveChanges:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    const int pressed = box.exec();
    switch (kind) {
    case Kind::Confirmation:
        return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
    case Kind::SaveChanges:
        return pressed == QMessageBox::Save      ? Answer::Save
               : pressed == QMessageBox::Discard ? Answer::Discard
                                                 : Answer::Cancel;
    case Kind::Error:
    case Kind::Information:
        break;
    }
    return Answer::Ok;
}
