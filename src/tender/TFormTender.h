#pragma once

#include "inquiry/MailHandOver.h"
#include "richtext/TenderFileName.h"
#include "selection/SelectionSnapshot.h"
#include "tender/TenderModel.h"
#include "texts/Language.h"

#include <QDialog>

#include <optional>

class QAction;
class QActionGroup;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
struct ProgramContext;

// The tender editor: a rich-text editor filled, when first shown, with the tender text of the
// model chosen in a selection window. The user edits it with a small word-processor tool bar,
// saves it as RTF, as RTF under a ".doc" name or as plain text, opens such files, prints it and
// sends its plain text to the maker's sales address through the user's mail program.
class TFormTender : public QDialog {
    Q_OBJECT
public:
    explicit TFormTender(ProgramContext& context, QWidget* parent = nullptr);
    ~TFormTender() override;

    // What the opening window hands over before showing the editor: the model with its records,
    // and what the window showed (without it the text has no operating point and result).
    void SetModel(const TenderModel& model);
    void SetOpener(const SelectionSnapshot& snapshot);

    // Fills the editor with the generated text the first time only; later calls (and later
    // activations) change nothing. False when there is nothing to describe (a condensing unit
    // without its unit): the window then closes.
    bool Generate();
    bool Generated() const { return m_generated; }

    // The current document's full name, "Untitled" for a new one.
    const QString& FileName() const { return m_fileName; }
    // Loads a file into the editor; on failure the error box and the editor keeps its text.
    bool OpenFile(const QString& fileName);
    // Saves under the name the save dialog returned, as `type`: the name's own last suffix
    // becomes the type's, and an existing file of a changed name is replaced only when the user
    // agrees. True when written.
    bool SaveFile(const QString& chosen, TenderFileType type);
    // True while the mail program has the message.
    bool Waiting() const { return m_mail.isRunning(); }
    MailHandOver& MailTransport() { return m_mail; }

    QTextEdit* Editor = nullptr;
    QLabel* lbProductCapt = nullptr;
    QLabel* lbProduct = nullptr;
    QLabel* lbCapt111 = nullptr;
    QLabel* lbRefrigerant = nullptr;
    QLabel* lbCapt112 = nullptr;
    QLabel* lbNet = nullptr;
    QToolBar* ToolBar = nullptr;
    QAction* FileNewCmd = nullptr;
    QAction* FileOpenCmd = nullptr;
    QAction* FileSaveCmd = nullptr;
    QAction* FilePrintCmd = nullptr;
    QAction* CutButton = nullptr;
    QAction* CopyButton = nullptr;
    QAction* PasteButton = nullptr;
    QFontComboBox* FontName = nullptr;
    QSpinBox* FontSize = nullptr;
    QAction* BoldButton = nullptr;
    QAction* ItalicButton = nullptr;
    QAction* UnderlineButton = nullptr;
    QAction* ColorButton = nullptr;
    QAction* LeftAlign = nullptr;
    QAction* CenterAlign = nullptr;
    QAction* RightAlign = nullptr;
    QAction* BulletsButton = nullptr;
    QAction* IndentLessButton = nullptr;
    QAction* IndentMoreButton = nullptr;
    QLabel* StatusPosition = nullptr;
    QLabel* StatusModified = nullptr;
    QLabel* StatusMail = nullptr;
    QPushButton* sbSend2 = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnHelp = nullptr;

public slots:
    void FileNew();
    void FileOpen();
    // The save dialog, then SaveFile; true when written.
    bool FileSave();
    void FilePrint();
    void sbSend2Click();
    void HelpClick();
    // Closes the editor; with unsaved changes only after the user saved or discarded them.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildToolBar();
    void applyTexts();
    void updateCaption();
    void updateStatus();

    // Formatting through the tool bar, and the tool bar mirroring the format at the caret.
    void mergeFormat(const QTextCharFormat& format);
    void FontNameChange(const QString& family);
    void FontSizeChange(int points);
    void BoldClick(bool on);
    void ItalicClick(bool on);
    void UnderlineClick(bool on);
    void ColorClick();
    void AlignClick(QAction* action);
    void BulletsClick(bool on);
    void indent(int steps);
    void SelectionChange();

    void mailFinished(const MailResult& result);
    void setWaiting(bool waiting);
    void prepareEditor();

    ProgramContext& m_context;
    Language m_language;
    MailHandOver m_mail;
    TenderModel m_model;
    std::optional<SelectionSnapshot> m_opener;
    QString m_fileName;
    bool m_generated = false;
    QActionGroup* m_alignGroup = nullptr;
};
