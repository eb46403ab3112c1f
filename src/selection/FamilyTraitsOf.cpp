#include "selection/FamilyTraitsOf.h"

#include "selection/CondensingUnitFamily.h"
#include "selection/ScrewFamily.h"
#include "selection/SeparatingHoodFamily.h"

const FamilyTraits& traitsOf(ProductFamily family) {
    switch (family) {
    case ProductFamily::Screw:
        return ScrewFamily::Traits;
    case ProductFamily::CondensingUnit:
        return CondensingUnitFamily::Traits;
    case ProductFamily::SeparatingHood:
        break;
    }
    return SeparatingHoodFamily::Traits;
}

const FamilyTraits* traitsOfNumber(int number) {
    const std::optional<ProductFamily> family = ProductFamilyFromNumber(number);
    return family ? &traitsOf(*family) : nullptr;
}
