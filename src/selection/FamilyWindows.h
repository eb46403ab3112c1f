#pragma once

#include "productdata/ProductFamily.h"

class SelectionWindow;
struct ProgramContext;

// The selection window of a product family on the program context (the main window's
// `createSelectionWindow`), owned by the caller.
SelectionWindow* CreateFamilyWindow(ProductFamily family, ProgramContext& context);
