#pragma once

#include <optional>

// The product families. The numbers are the ones project files store and the command line
// reads; everything else asks the family's FamilyTraits.
enum class ProductFamily { SeparatingHood = 1, Screw = 2, CondensingUnit = 3 };

inline constexpr ProductFamily AllProductFamilies[] = {
    ProductFamily::SeparatingHood, ProductFamily::Screw, ProductFamily::CondensingUnit};

// The family a stored number names; none for a number that names no family of this program.
constexpr std::optional<ProductFamily> ProductFamilyFromNumber(int number) {
    for (const ProductFamily family : AllProductFamilies) {
        if (static_cast<int>(family) == number)
            return family;
    }
    return std::nullopt;
}

constexpr int ProductFamilyNumber(ProductFamily family) {
    return static_cast<int>(family);
}
