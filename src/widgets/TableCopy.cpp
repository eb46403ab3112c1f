#include "widgets/TableCopy.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QObject>
#include <QWidget>

namespace {

QString plainCell(QString text) {
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}

// Watches the copy keys on one view; owned by the view.
class CopyKeysFilter : public QObject {
public:
    CopyKeysFilter(QWidget* view, std::function<TableRows()> rows)
        : QObject(view), m_rows(std::move(rows)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Accepting the override keeps a window-wide Ctrl+C shortcut from taking the keys.
        const bool override = event->type() == QEvent::ShortcutOverride;
        if (override || event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Copy)) {
                if (override) {
                    key->accept();
                } else {
                    CopyTable(m_rows());
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<TableRows()> m_rows;
};

} // namespace

QString TabSeparatedText(const TableRows& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row)
            cells.append(plainCell(cell));
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

QString HtmlTable(const TableRows& rows) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    bool header = true;
    for (const QStringList& row : rows) {
        const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
        html += QStringLiteral("</tr>\n");
        header = false;
    }
    return html + QStringLiteral("</table></body></html>\n");
}

std::unique_ptr<QMimeData> TableMimeData(const TableRows& rows) {
    auto data = std::make_unique<QMimeData>();
    data->setText(TabSeparatedText(rows));
    data->setHtml(HtmlTable(rows));
    return data;
}

void CopyTable(const TableRows& rows) {
    if (rows.isEmpty())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setMimeData(TableMimeData(rows).release());
}

void CopyTableOnCopyKeys(QWidget* view, std::function<TableRows()> rows) {
    view->installEventFilter(new CopyKeysFilter(view, std::move(rows)));
}
