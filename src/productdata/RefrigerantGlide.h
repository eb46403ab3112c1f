#pragma once

#include <string>

namespace kv::refprops {
class PropertyLibrary;
}

// The two ends of a blend's two-phase region at the pressure where a temperature is the dew
// point. Temperatures in K; NaN when the dew pressure is no number. What the library throws
// passes through.

// The bubble temperature at the dew pressure of `dewTemperature`: where the liquid of a
// condenser at that dew point leaves the two-phase region.
double BubbleTemperatureAtDewPressure(const kv::refprops::PropertyLibrary& properties,
                                      const std::string& fluid, double dewTemperature);

// The temperature glide T_D - T_B at the dew pressure of `dewTemperature`, in K.
double GlideAtDewPressure(const kv::refprops::PropertyLibrary& properties, const std::string& fluid,
                          double dewTemperature);
