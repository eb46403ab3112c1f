#pragma once

#include "productdata/ProductFamily.h"

#include <QPixmap>

// The picture holder: the logo of the printouts and the default picture of each product family,
// drawn once at start-up and shared by the windows that show them.
class TFormDeclare {
public:
    TFormDeclare();

    const QPixmap& Image1() const { return m_logo; }
    const QPixmap& imTHV() const { return m_thv; }
    const QPixmap& imSV() const { return m_sv; }
    const QPixmap& imVflS() const { return m_vfls; }
    // The default picture of family 1, 2 or 3 (a null pixmap for any other number).
    const QPixmap& familyPicture(ProductFamily family) const;

private:
    QPixmap m_logo;
    QPixmap m_thv;
    QPixmap m_sv;
    QPixmap m_vfls;
    QPixmap m_none;
};
