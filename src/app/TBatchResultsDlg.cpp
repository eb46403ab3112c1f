#include "app/TBatchResultsDlg.h"

#include "app/BatchTexts.h"
#include "selection/FamilyTraitsOf.h"
#include "texts/Texts.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TBatchResultsDlg::TBatchResultsDlg(const BatchPoints& points, const QList<BatchOutcome>& outcomes,
                                   const QString& resultsFile, Language language,
                                   std::function<bool(const QUrl&)> openUrl, QWidget* parent)
    : QDialog(parent), m_folder(QFileInfo(resultsFile).absolutePath()),
      m_openUrl(std::move(openUrl)) {
    setWindowTitle(BatchTexts::title(language));
    lbFile = new QLabel(BatchTexts::writtenTo(language, resultsFile), this);
    lbFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Grid = new QTableWidget(this);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->verticalHeader()->hide();
    fill(points, outcomes, language);

    btnOpenFolder = new QPushButton(BatchTexts::openFolder(language), this);
    btnClose = new QPushButton(BatchTexts::close(language), this);
    btnClose->setDefault(true);
    connect(btnOpenFolder, &QPushButton::clicked, this, [this] {
        const QUrl url = QUrl::fromLocalFile(m_folder);
        if (m_openUrl)
            m_openUrl(url);
        else
            QDesktopServices::openUrl(url);
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOpenFolder);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbFile);
    layout->addWidget(Grid);
    layout->addLayout(buttons);
    resize(900, 420);
}

QColor TBatchResultsDlg::errorColor() {
    // The colour the result grid marks a model outside its limits with.
    return QColor(Qt::red);
}

void TBatchResultsDlg::fill(const BatchPoints& points, const QList<BatchOutcome>& outcomes,
                            Language language) {
    const QStringList headers = BatchTexts::columns(language);
    const auto rows = static_cast<int>(std::min(points.Points.size(), outcomes.size()));
    Grid->setColumnCount(static_cast<int>(headers.size()));
    Grid->setHorizontalHeaderLabels(headers);
    Grid->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const BatchPoint& p = points.Points[r];
        const BatchOutcome& o = outcomes[r];
        const QString messages = o.Messages.join(QStringLiteral("; "));
        // A refused row's request may stop short of its values: it shows them as typed.
        const auto shown = [&](const char* column, const QString& taken) {
            const QString typed = p.Values.value(points.Columns.indexOf(QLatin1String(column)));
            return p.Error.isEmpty() || typed.isEmpty() ? taken : typed;
        };
        const QString cells[] = {
            QString::number(p.Line),
            shown("family", StripAmpersands(language.text(traitsOf(p.Request.Family).ProductText))),
            shown("refrigerant", p.Request.Inputs.Refrigerant),
            o.Model,
            o.ShowDeviation ? o.DeviationText : QString(),
            BatchTexts::statusWord(language, o.Status),
            messages};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 6)
                item->setToolTip(o.Messages.join(QLatin1Char('\n')));
            if (o.Status != 0)
                item->setForeground(errorColor());
            Grid->setItem(r, c, item);
        }
    }
    Grid->resizeColumnsToContents();
    Grid->horizontalHeader()->setStretchLastSection(true);
}
