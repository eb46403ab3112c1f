#pragma once

#include "datasheet/PerformanceCurves.h"

#include <QWidget>

// The performance curves on the data sheet's page, drawn by CurvePainter at the size of the
// widget. Ctrl+C and copy() put them on the clipboard as a picture.
class CurvesView : public QWidget {
    Q_OBJECT
public:
    explicit CurvesView(QWidget* parent = nullptr);

    void setCurves(PerformanceCurves curves);
    const PerformanceCurves& curves() const { return m_curves; }

    // The diagrams on the clipboard as a picture in the layout of the printout; nothing
    // without a calculated table.
    void copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PerformanceCurves m_curves;
};
