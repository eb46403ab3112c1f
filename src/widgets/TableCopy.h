#pragma once

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QMimeData;
class QWidget;

// A table of texts as the clipboard carries it: rows of cells, the first row usually the
// header. Spreadsheets paste the tab-separated text into cells; word processors and mail
// programs take the HTML table.
using TableRows = QList<QStringList>;

// One line per row, cells separated by tabs, every line ended by a line break. A tab or line
// break inside a cell becomes a space, so that it cannot shift the cells after it.
QString TabSeparatedText(const TableRows& rows);
// A complete UTF-8 HTML document holding one table; the first row is its header.
QString HtmlTable(const TableRows& rows);
// Both forms together.
std::unique_ptr<QMimeData> TableMimeData(const TableRows& rows);
// Replaces the clipboard's content with the table; an empty table leaves it as it was.
void CopyTable(const TableRows& rows);

// Lets Ctrl+C (the platform's copy keys) on `view` copy the whole table `rows` gives, in place
// of what the view copies itself (an item view copies its current cell only).
void CopyTableOnCopyKeys(QWidget* view, std::function<TableRows()> rows);
