#include "shell/TFormDeclare.h"

#include "pictures/ProductPictures.h"

TFormDeclare::TFormDeclare()
    : m_logo(ProductPictures::logo()), m_thv(ProductPictures::family(1)),
      m_sv(ProductPictures::family(2)), m_vfls(ProductPictures::family(3)) {}

const QPixmap& TFormDeclare::familyPicture(int family) const {
    switch (family) {
    case 1:
        return m_thv;
    case 2:
        return m_sv;
    case 3:
        return m_vfls;
    default:
        return m_none;
    }
}
