#pragma once

#include "cli/BatchRun.h"
#include "texts/Language.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

// The results of a batch selection, a row per point: the line of the points file, family,
// refrigerant, selected model, deviation, status and messages; refused and failed points in the
// error colour. Open folder shows the folder of the results file.
class TBatchResultsDlg : public QDialog {
    Q_OBJECT
public:
    // The column of the status in Grid.
    static constexpr int StatusColumn = 5;

    TBatchResultsDlg(const BatchPoints& points, const QList<BatchOutcome>& outcomes,
                     const QString& resultsFile, Language language,
                     std::function<bool(const QUrl&)> openUrl, QWidget* parent = nullptr);

    QLabel* lbFile = nullptr;
    QTableWidget* Grid = nullptr;
    QPushButton* btnOpenFolder = nullptr;
    QPushButton* btnClose = nullptr;

    // The colour of a refused or failed point's row.
    static QColor errorColor();

private:
    void fill(const BatchPoints& points, const QList<BatchOutcome>& outcomes, Language language);

    QString m_folder;
    std::function<bool(const QUrl&)> m_openUrl;
};
