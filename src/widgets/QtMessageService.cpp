#include "widgets/QtMessageService.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// A short message would give a box so narrow that its title bar cuts the title: the box is at
// least as wide as the title in a bold face plus room for the title bar's icon and buttons.
void leaveRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + 4 * (metrics.height() + 12);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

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
    leaveRoomForTitle(box);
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
