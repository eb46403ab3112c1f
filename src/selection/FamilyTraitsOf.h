#pragma once

#include "productdata/FamilyTraits.h"

// The traits of a family as its family class fills them, for whatever starts from a family
// rather than a selection (a project record, a file, the command line). A number of no family
// gives the separating hood compressors' traits, as the selection engine takes that family.
const FamilyTraits& traitsOf(ProductFamily family);

// The traits of a family number as project files store it; null for a number of no family.
const FamilyTraits* traitsOfNumber(int number);
