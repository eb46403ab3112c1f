#include "productdata/RefrigerantGlide.h"

#include "refprops/PropertyLibrary.h"

#include <cmath>

double BubbleTemperatureAtDewPressure(const kv::refprops::PropertyLibrary& properties,
                                      const std::string& fluid, double dewTemperature) {
    const double p = properties.P_D(fluid, dewTemperature);
    return std::isfinite(p) ? properties.T_B(fluid, p) : NAN;
}

double GlideAtDewPressure(const kv::refprops::PropertyLibrary& properties, const std::string& fluid,
                          double dewTemperature) {
    const double p = properties.P_D(fluid, dewTemperature);
    return std::isfinite(p) ? properties.T_D(fluid, p) - properties.T_B(fluid, p) : NAN;
}
