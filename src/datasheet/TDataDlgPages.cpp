// The pictures and the descriptive pages of the data sheet.
#include "datasheet/DataSheetDocument.h"
#include "datasheet/TDataDlg.h"
#include "shell/ProgramContext.h"
#include "texts/Texts.h"
#include "widgets/PictureScrollBox.h"
#include "widgets/TImageView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableWidget>

#include <algorithm>

void TDataDlg::loadPictures() {
    const DataSheetRequest& r = m_page.request();
    const bool unit = r.traits().IsUnit && r.Unit;
    const QString limits = unit ? r.Unit->Unit.UnitLimitsPicture : r.Compressor.LimitsPicture;
    const QString sketch = unit ? r.Unit->Unit.UnitDimensionPicture : r.Compressor.DimensionPicture;
    const QString folder = m_context.paths.imageFolder;
    imOpLimits->loadPicture(folder, limits, size());
    imSkizze->loadPicture(folder, sketch, size());
}

void TDataDlg::fillRows(QTableWidget* grid, const QList<QStringList>& rows, int columnWidth) {
    grid->clearContents();
    grid->clearSpans();
    grid->setRowCount(static_cast<int>(rows.size()));
    QFont bold = grid->font();
    bold.setBold(true);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        const QString label = row.value(0);
        const QString value = row.value(1);
        auto* labelItem = new QTableWidgetItem(label);
        auto* valueItem = new QTableWidgetItem(value);
        // Group headings (no indent, no value) stand out; a long line without value spans.
        if (!label.isEmpty() && !label.startsWith(QLatin1Char(' ')) && value.isEmpty())
            labelItem->setFont(bold);
        grid->setItem(r, 0, labelItem);
        grid->setItem(r, 1, valueItem);
        if (value.isEmpty())
            grid->setSpan(r, 0, 1, 2);
    }
    // The labels of values set the first column; lines without a value span both.
    int widest = 0;
    for (const QStringList& row : rows) {
        if (!row.value(1).isEmpty())
            widest = std::max(widest, grid->fontMetrics().horizontalAdvance(row.value(0)) + 16);
    }
    grid->setColumnWidth(0, std::max(columnWidth, widest));
}

void TDataDlg::fitLegendPanel() {
    // Wide enough for the longest legend line in the legend's font.
    int longest = 0;
    const QFontMetrics metrics(moLegend->font());
    for (const QString& line : m_texts.Legend)
        longest = std::max(longest, metrics.horizontalAdvance(line));
    if (m_texts.Legend.isEmpty() || longest <= metrics.horizontalAdvance(QString(10, 'M')))
        return;
    const int panel = longest + 2 * moLegend->frameWidth() + 24;
    const int total = std::max(splitSketch->width(), width() - 24);
    splitSketch->setSizes({std::max(total - panel, total / 3), std::min(panel, 2 * total / 3)});
}

void TDataDlg::fillTexts() {
    m_texts =
        BuildDataSheetTexts(m_page.request(), m_context.descriptionTexts, m_context.commentTexts,
                            m_context.language, m_context.decimalSeparator);
    moLegend->setPlainText(m_texts.Legend.join(QLatin1Char('\n')));
    fitLegendPanel();
    fillRows(sgTechData, m_texts.TechnicalData, 290);
    fillRows(sgAccData, m_texts.Accessories, 250);
    moNotes->setPlainText(m_texts.Notes.join(QLatin1Char('\n')));
}

void TDataDlg::sbZoomInLimitsClick() {
    imOpLimits->zoomIn();
}

void TDataDlg::sbZoomOutLimitsClick() {
    imOpLimits->zoomOut();
}

void TDataDlg::sbZoom1z1LimitsClick() {
    TImageView::Show(this, m_page.request().ProductName, imOpLimits->picture());
}

void TDataDlg::sbZoom314Click() {
    imSkizze->zoomIn();
}

void TDataDlg::sbZoom315Click() {
    imSkizze->zoomOut();
}

void TDataDlg::sbZoom1z1Click() {
    TImageView::Show(this, m_page.request().ProductName, imSkizze->picture());
}

DataSheetDocument TDataDlg::Document() const {
    return MakeDataSheetDocument(m_page, m_texts, imOpLimits->picture(), imSkizze->picture());
}
