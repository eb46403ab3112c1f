#pragma once

#include "selection/RefrigerantComparison.h"
#include "texts/Language.h"
#include "widgets/TableCopy.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
struct ProgramContext;

// One model at the window's conditions for every refrigerant that has it: a row per
// refrigerant, a column per compared quantity. A click on a column's header sorts the
// refrigerants by it; Ctrl+C copies the table as it is sorted, Print prints it.
class TCompareDlg : public QDialog {
    Q_OBJECT

public:
    TCompareDlg(ProgramContext& context, Language language, QString model, Comparison comparison,
                QWidget* parent = nullptr);

    // The table as shown: the header, then the refrigerants in their current order.
    TableRows Rows() const;
    void PrintClick();

    QTableWidget* Table;
    QLabel* Conditions; // the design point every row is selected at
    QLabel* Messages;
    QPushButton* sbPrint;
    QPushButton* sbClose;

private:
    QString documentName() const;

    ProgramContext& m_context;
    const Language m_language;
    const QString m_model;
    const Comparison m_comparison;
};
