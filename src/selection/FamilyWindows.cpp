#include "selection/FamilyWindows.h"

#include "selection/TFormSV.h"
#include "selection/TFormTHV.h"
#include "selection/TFormVflS.h"

SelectionWindow* CreateFamilyWindow(ProductFamily family, ProgramContext& context) {
    switch (family) {
    case ProductFamily::SeparatingHood:
        return new TFormTHV(context);
    case ProductFamily::Screw:
        return new TFormSV(context);
    case ProductFamily::CondensingUnit:
        return new TFormVflS(context);
    }
    return nullptr;
}
