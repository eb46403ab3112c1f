// The tender editor's tool bar: file and clipboard commands, character and paragraph format,
// and the mirror of the format at the caret.
#include "shell/DialogRunner.h"
#include "shell/ProgramContext.h"
#include "tender/TFormTender.h"
#include "tender/TenderIcons.h"
#include "tender/TenderMessages.h"
#include "texts/Texts.h"

#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QFontComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

#include <cmath>

namespace {

QAction* command(QToolBar* bar, TenderIcon icon, const QString& text) {
    QAction* action = bar->addAction(tenderIcon(icon), StripAmpersands(text));
    action->setToolTip(StripAmpersands(text));
    return action;
}

QAction* toggle(QToolBar* bar, TenderIcon icon, const QString& text) {
    QAction* action = command(bar, icon, text);
    action->setCheckable(true);
    return action;
}

} // namespace

void TFormTender::buildToolBar() {
    using TenderMessages::Tool;
    const Language l = m_language;
    const auto tip = [l](Tool tool) { return TenderMessages::tool(l, tool); };

    FileNewCmd =
        command(ToolBar, TenderIcon::New, l.text(TextId::MenuNew).remove(QStringLiteral(" ...")));
    FileNewCmd->setShortcut(QKeySequence::New);
    FileOpenCmd = command(ToolBar, TenderIcon::Open, l.text(TextId::MenuOpen));
    FileOpenCmd->setShortcut(QKeySequence::Open);
    FileSaveCmd = command(ToolBar, TenderIcon::Save, l.text(TextId::MenuSave));
    FileSaveCmd->setShortcut(QKeySequence::Save);
    FilePrintCmd = command(ToolBar, TenderIcon::Print, l.text(TextId::MenuPrint));
    FilePrintCmd->setShortcut(QKeySequence::Print);
    ToolBar->addSeparator();
    CutButton = command(ToolBar, TenderIcon::Cut, l.text(TextId::MenuCut));
    CopyButton = command(ToolBar, TenderIcon::Copy, l.text(TextId::MenuCopy));
    PasteButton = command(ToolBar, TenderIcon::Paste, l.text(TextId::MenuPaste));
    ToolBar->addSeparator();

    FontName = new QFontComboBox(ToolBar);
    FontName->setToolTip(tip(Tool::FontName));
    FontName->setEditable(false);
    FontName->setMinimumContentsLength(14);
    ToolBar->addWidget(FontName);
    FontSize = new QSpinBox(ToolBar);
    FontSize->setToolTip(tip(Tool::FontSize));
    FontSize->setRange(1, 1638);
    FontSize->setKeyboardTracking(false);
    ToolBar->addWidget(FontSize);
    ToolBar->addSeparator();

    BoldButton = toggle(ToolBar, TenderIcon::Bold, tip(Tool::Bold));
    BoldButton->setShortcut(QKeySequence::Bold);
    ItalicButton = toggle(ToolBar, TenderIcon::Italic, tip(Tool::Italic));
    ItalicButton->setShortcut(QKeySequence::Italic);
    UnderlineButton = toggle(ToolBar, TenderIcon::Underline, tip(Tool::Underline));
    UnderlineButton->setShortcut(QKeySequence::Underline);
    ColorButton = ToolBar->addAction(tenderColorIcon(Qt::black), tip(Tool::Colour));
    ToolBar->addSeparator();

    m_alignGroup = new QActionGroup(this);
    LeftAlign = toggle(ToolBar, TenderIcon::AlignLeft, tip(Tool::AlignLeft));
    CenterAlign = toggle(ToolBar, TenderIcon::AlignCenter, tip(Tool::AlignCenter));
    RightAlign = toggle(ToolBar, TenderIcon::AlignRight, tip(Tool::AlignRight));
    for (QAction* action : {LeftAlign, CenterAlign, RightAlign})
        m_alignGroup->addAction(action);
    BulletsButton = toggle(ToolBar, TenderIcon::Bullets, tip(Tool::Bullets));
    IndentLessButton = command(ToolBar, TenderIcon::IndentLess, tip(Tool::IndentLess));
    IndentMoreButton = command(ToolBar, TenderIcon::IndentMore, tip(Tool::IndentMore));

    connect(FileNewCmd, &QAction::triggered, this, &TFormTender::FileNew);
    connect(FileOpenCmd, &QAction::triggered, this, &TFormTender::FileOpen);
    connect(FileSaveCmd, &QAction::triggered, this, &TFormTender::FileSave);
    connect(FilePrintCmd, &QAction::triggered, this, &TFormTender::FilePrint);
    connect(CutButton, &QAction::triggered, Editor, &QTextEdit::cut);
    connect(CopyButton, &QAction::triggered, Editor, &QTextEdit::copy);
    connect(PasteButton, &QAction::triggered, Editor, &QTextEdit::paste);
    connect(FontName, &QFontComboBox::textActivated, this, &TFormTender::FontNameChange);
    connect(FontSize, &QSpinBox::valueChanged, this, &TFormTender::FontSizeChange);
    connect(BoldButton, &QAction::triggered, this, &TFormTender::BoldClick);
    connect(ItalicButton, &QAction::triggered, this, &TFormTender::ItalicClick);
    connect(UnderlineButton, &QAction::triggered, this, &TFormTender::UnderlineClick);
    connect(ColorButton, &QAction::triggered, this, &TFormTender::ColorClick);
    connect(m_alignGroup, &QActionGroup::triggered, this, &TFormTender::AlignClick);
    connect(BulletsButton, &QAction::triggered, this, &TFormTender::BulletsClick);
    connect(IndentLessButton, &QAction::triggered, this, [this] { indent(-1); });
    connect(IndentMoreButton, &QAction::triggered, this, [this] { indent(1); });
}

void TFormTender::mergeFormat(const QTextCharFormat& format) {
    // With a selection the selection changes; without one, the text typed next.
    Editor->mergeCurrentCharFormat(format);
    Editor->setFocus();
}

void TFormTender::FontNameChange(const QString& family) {
    QTextCharFormat format;
    format.setFontFamilies({family});
    mergeFormat(format);
}

void TFormTender::FontSizeChange(int points) {
    if (points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
}

void TFormTender::BoldClick(bool on) {
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(format);
}

void TFormTender::ItalicClick(bool on) {
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeFormat(format);
}

void TFormTender::UnderlineClick(bool on) {
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeFormat(format);
}

void TFormTender::ColorClick() {
    QColorDialog dialog(Editor->textColor(), this);
    dialog.setWindowTitle(TenderMessages::tool(m_language, TenderMessages::Tool::Colour));
    if (RunDialog(m_context.runDialog, dialog) != QDialog::Accepted ||
        !dialog.selectedColor().isValid())
        return;
    QTextCharFormat format;
    format.setForeground(dialog.selectedColor());
    mergeFormat(format);
    SelectionChange();
}

void TFormTender::AlignClick(QAction* action) {
    const Qt::Alignment alignment = action == CenterAlign  ? Qt::AlignHCenter
                                    : action == RightAlign ? Qt::AlignRight
                                                           : Qt::AlignLeft;
    Editor->setAlignment(alignment | Qt::AlignAbsolute);
    Editor->setFocus();
}

void TFormTender::BulletsClick(bool on) {
    QTextCursor cursor = Editor->textCursor();
    cursor.beginEditBlock();
    if (on) {
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        list.setIndent(1);
        cursor.createList(list);
    } else {
        // Every paragraph of the selection leaves its list, keeping its own indent.
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        QTextBlock block = Editor->document()->findBlock(start);
        while (block.isValid() && block.position() <= end) {
            if (QTextList* list = block.textList()) {
                list->remove(block);
                QTextCursor at(block);
                QTextBlockFormat format = block.blockFormat();
                format.setIndent(0);
                at.setBlockFormat(format);
            }
            block = block.next();
        }
    }
    cursor.endEditBlock();
    Editor->setFocus();
    SelectionChange();
}

void TFormTender::indent(int steps) {
    QTextCursor cursor = Editor->textCursor();
    cursor.beginEditBlock();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextBlock block = Editor->document()->findBlock(start);
    while (block.isValid() && block.position() <= end) {
        QTextCursor at(block);
        if (QTextList* list = block.textList()) {
            QTextListFormat format = list->format();
            format.setIndent(std::clamp(format.indent() + steps, 1, 9));
            list->setFormat(format);
        } else {
            QTextBlockFormat format = block.blockFormat();
            format.setIndent(std::clamp(format.indent() + steps, 0, 20));
            at.setBlockFormat(format);
        }
        block = block.next();
    }
    cursor.endEditBlock();
    Editor->setFocus();
}

void TFormTender::SelectionChange() {
    // The tool bar shows the format at the caret; showing it triggers no change.
    const QTextCharFormat format = Editor->currentCharFormat();
    const QFont font = format.font();
    {
        const QSignalBlocker blockName(FontName);
        const QSignalBlocker blockSize(FontSize);
        const QStringList families = format.fontFamilies().toStringList();
        FontName->setCurrentFont(QFont(families.isEmpty() ? font.family() : families.first()));
        const double points =
            format.fontPointSize() > 0 ? format.fontPointSize() : font.pointSizeF();
        FontSize->setValue(static_cast<int>(std::lround(points > 0 ? points : 10)));
    }
    BoldButton->setChecked(font.bold());
    ItalicButton->setChecked(font.italic());
    UnderlineButton->setChecked(font.underline());
    ColorButton->setIcon(tenderColorIcon(format.foreground().color()));
    const Qt::Alignment alignment = Editor->alignment();
    if (alignment & Qt::AlignHCenter)
        CenterAlign->setChecked(true);
    else if (alignment & Qt::AlignRight)
        RightAlign->setChecked(true);
    else
        LeftAlign->setChecked(true);
    BulletsButton->setChecked(Editor->textCursor().currentList() != nullptr);
    updateStatus();
}
