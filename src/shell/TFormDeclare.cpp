#include "shell/TFormDeclare.h"

#include "pictures/ProductPictures.h"

TFormDeclare::TFormDeclare()
    : m_logo(ProductPictures::logo()), m_thv(ProductPictures::family(1)),
      m_sv(ProductPictures::family(2)), m_vfls(ProductPictures::family(3)) {}

const QPixmap& TFormDeclare::familyPicture(ProductFamily family) const {
    switch (family) {
    case ProductFamily::SeparatingHood:
        return m_thv;
    case ProductFamily::Screw:
        return m_sv;
    case ProductFamily::CondensingUnit:
        return m_vfls;
    }
    return m_none;
}
