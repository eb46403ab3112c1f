#pragma once

#include "shell/DialogRunner.h"
#include "texts/Language.h"

#include <QDialog>

class MessageService;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TCustomerSettings;

// The project dialog: lists the settings of a project (date, the listed project items, the
// comment) and saves them as a project file. The settings object is not owned. The inquiry
// window shows it without OK, the main window without Save (for a project it has just read).
class TCustDlg : public QDialog {
    Q_OBJECT
public:
    TCustDlg(TCustomerSettings& settings, MessageService& messages, Language language,
             QWidget* parent = nullptr);

    // The project file shown under the list; Save starts in its folder.
    void SetFileName(const QString& fileName);
    QString FileName() const { return m_fileName; }
    // Runs the save dialog; null: QDialog::exec(). Tests drive the dialog through it.
    void SetDialogRunner(DialogRunner runDialog) { m_runDialog = std::move(runDialog); }

    QLabel* pnDate = nullptr;
    QLabel* lbFile = nullptr;
    QTableWidget* sgProject = nullptr;
    QPlainTextEdit* moComment = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void FormActivate();
    void btnSaveClick();
    // Writes the project under the name, with ".pfr" appended unless it has it already. False,
    // after the error box, when the file could not be written.
    bool SaveAs(const QString& fileName);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    TCustomerSettings& m_settings;
    MessageService& m_messages;
    Language m_language;
    DialogRunner m_runDialog;
    QString m_fileName;
};
