// Loading the models, the calculation and what a selection window shows of the result.
#include "platform/NumberFormat.h"
#include "selection/RadioGroup.h"
#include "selection/SelectionWindowBase.h"
#include "selection/SpinButton.h"
#include "shell/ProgramContext.h"
#include "texts/Texts.h"
#include "widgets/TImageGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

void SelectionWindowBase::LoadModels() {
    // Screw compressors choose their supply entry by the frequency in Hz; a field that holds no
    // number loads nothing.
    double frequencyHz = NAN;
    if (NumberFormat::parse(edFrequency->text(), frequencyHz, false, m_context.decimalSeparator)) {
        TUserParams& u = *m_context.userUnits;
        const int f = TUserParams::FrequencyIndex;
        frequencyHz = u.Convert(u.ParamKind(f), u.ParamUnit(f), 0, frequencyHz);
    }
    const LoadOutcome outcome =
        m_engine.loadModels(cbRefrigerant->currentText(), std::max(0, cbNet->currentIndex()),
                            m_supplyList, coolingMedium(), economiser(), frequencyHz);
    grid->ClearColumns();
    {
        const QSignalBlocker block(cbCompressor);
        cbCompressor->clear();
        for (int i = 0; i < m_engine.modelCount(); ++i)
            cbCompressor->addItem(m_engine.modelName(i));
        cbCompressor->setCurrentIndex(m_engine.modelCount() > 0 ? 0 : -1);
    }
    showTable();
    const int count = m_engine.modelCount();
    UpDown1->SetRange(1, std::max(1, count));
    UpDown1->setVisible(count >= 2);
    updateImageButtons();
    updateCommandButtons();
    cbCompressorChange();
    if (count == 0)
        setMessageLines({text(TextId::PleaseContactKryonvel)});
    showReadFailure(outcome);
}

void SelectionWindowBase::showReadFailure(const LoadOutcome& outcome) {
    if (StatusBar1) {
        if (outcome.ReadFailed)
            StatusBar1->showMessage(outcome.failureLine(m_context.language));
        else
            StatusBar1->clearMessage();
    } else if (outcome.ReadFailed) {
        setMessageLines(m_messageLines + QStringList{outcome.failureLine(m_context.language)});
    }
}

void SelectionWindowBase::updateCommandButtons() {
    const bool any = m_engine.modelCount() > 0;
    sbCalculate->setEnabled(any);
    sbPrint->setEnabled(any);
    sbSaveFile->setEnabled(any);
    sbExport->setEnabled(any);
}

void SelectionWindowBase::showTable() {
    const ResultTable& t = m_engine.table();
    for (int r = 0; r < t.rowCount(); ++r)
        grid->SetCell(0, r, t.label(r));
    for (int c = 1; c <= t.lastColumn(); ++c)
        for (int r = 0; r < t.rowCount(); ++r)
            grid->SetCell(c, r, t.text(c, r));
    // Models calculated outside their operating limits; emptied values show no verdict.
    QList<int> outsideLimits;
    for (int c = 1; c <= t.lastColumn(); ++c) {
        if (t.rowCount() > 1 && !t.text(c, 1).isEmpty() && !m_engine.limitsOk(c - 1))
            outsideLimits.append(c);
    }
    grid->SetErrorColumns(outsideLimits);
    if (!m_busy) {
        grid->Repaint();
        // New texts may need a wider first model column.
        shareWidth(false);
    }
}

QList<QStringList> SelectionWindowBase::ResultRows() const {
    return grid->AllRows();
}

void SelectionWindowBase::showValidation(const ValidationResult& v) {
    lbDt0Proc->setText(v.SuperheatShare);
    const QColor color = v.SuperheatShareInvalid ? QColor(Qt::red) : QColor(Qt::black);
    setTextColor(lbDt0Proc, color);
    setTextColor(lbDt0ProcUnit, color);
    for (QLabel* l : {lbLimitCheck, lbtoCheck, lbtcCheck})
        l->hide();
    if (v.MessagesBuilt) {
        setMessageLines(v.Messages);
        m_notesShown = false;
    }
}

void SelectionWindowBase::Calculate() {
    m_busy = true;
    const SelectionInputs in = CurrentInputs();
    showValidation(m_engine.validate(in));
    const bool calculated = m_engine.calculate(in);
    if (calculated) {
        ShowSelection();
    } else {
        if (m_engine.modelCount() == 0)
            setMessageLines({text(TextId::PleaseContactKryonvel)});
        m_view = m_engine.tableView();
        showSelectionLabels();
        RefreshCompoundPanel();
        RefreshTitle();
    }
    m_busy = false;
    showTable();
}

void SelectionWindowBase::ShowSelection(bool scrolling) {
    const SelectionInputs in = CurrentInputs();
    m_view = m_engine.showSelection(in, scrolling ? UpDown1->Position() : -1);
    if (!scrolling)
        grid->SetColCount(in.SelectionMode == 1 ? m_byTypeColumns : 2);
    showColumns();
    if (m_view.Column > 0) {
        const QSignalBlocker block(cbCompressor);
        cbCompressor->setCurrentIndex(m_view.Column - 1);
        cbCompressor->setToolTip(cbCompressor->currentText());
        UpDown1->SetPosition(m_view.Column);
    }
    showSelectionLabels();
    RefreshTitle();
    if (!m_busy)
        grid->Repaint();
    if (m_view.CopyFrequency)
        writeEdit(edFrequency, m_view.Frequency);
    RefreshCompoundPanel();
    showNotes();
    updateImageButtons();
}

void SelectionWindowBase::showColumns() {
    // The grid shows the engine's table as it stands: the mark stays on the model chosen by
    // capacity while the user scrolls.
    grid->SetMarkedColumn(m_view.MarkedColumn);
    if (m_view.FirstColumn > 0)
        grid->SetFirstColumn(m_view.FirstColumn);
}

void SelectionWindowBase::showSelectionLabels() {
    lbSelectVal->setText(m_view.SelectedModelName);
    lbDevVal->setText(m_view.Column > 0 ? m_view.Deviation : QStringLiteral("-"));
    const bool byCapacity = rgSelect->ItemIndex() == 0;
    lbDevCap->setVisible(byCapacity);
    lbDevVal->setVisible(byCapacity);
    if (!m_view.SupplyText.isEmpty())
        lbNet->setText(m_view.SupplyText);
    const bool marked = m_view.Column > 0 && grid->FirstColumn() == grid->MarkedColumn();
    const QColor color = marked ? grid->MarkColor() : grid->TextColor();
    for (QLabel* l : {lbSelectCap, lbSelectVal, lbDevCap, lbDevVal, lbNet, lbNetCapt2})
        setTextColor(l, color);
    // A violation is an error, never in the green of the selection.
    for (QLabel* l : {lbLimitCheck, lbtoCheck, lbtcCheck})
        setTextColor(l, grid->ErrorColor());
    lbLimitCheck->setVisible(m_view.ShowLimits);
    lbtoCheck->setVisible(m_view.ShowLimits);
    lbtcCheck->setVisible(m_view.ShowLimits && !m_view.CondensingLimits.isEmpty());
    lbtoCheck->setText(m_view.EvaporatingLimits);
    lbtcCheck->setText(m_view.CondensingLimits);
    // The values start where the table's values start.
    if (m_selectionLabels)
        m_selectionLabels->setColumnMinimumWidth(0, grid->ColWidth(0) - 8);
}

void SelectionWindowBase::RefreshCompoundPanel() {
    SelectionInputs in = CurrentInputs();
    m_compound = m_engine.compound(in, m_view);
    // The count cannot go past the model's maximum: a count left from a bigger model becomes
    // the new maximum.
    if (m_compound.Visible && m_compound.CountEnabled && in.CompoundCount > m_compound.Maximum) {
        in.CompoundCount = m_compound.Maximum;
        m_compound = m_engine.compound(in, m_view);
    }
    const bool wasShown = m_compoundShown;
    m_compoundShown = m_compound.Visible;
    showCompound(m_compound);
    if (m_notesShown && wasShown != m_compound.Visible)
        showNotes();
}

void SelectionWindowBase::showNotes() {
    setMessageLines(m_engine.notes(CurrentInputs(), m_view, m_compound.Visible));
    m_notesShown = true;
}

void SelectionWindowBase::setMessageLines(const QStringList& lines) {
    m_messageLines = lines;
    moMessage->setPlainText(lines.join(QLatin1Char('\n')));
    moMessage->moveCursor(QTextCursor::Start);
}
