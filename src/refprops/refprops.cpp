#include "refprops/refprops.h"

#include <limits>
#include <string>

#include "refprops/FluidLibrary.h"

namespace {

using kv::refprops::ErrorCode;
using kv::refprops::FluidLibrary;
using kv::refprops::RefpropsError;

FluidLibrary& library() {
    static FluidLibrary lib;
    return lib;
}

thread_local int lastError = ILK_OK;
thread_local std::string lastText;

template <class F> double guarded(const char* fluid, F&& call) {
    if (!fluid) {
        lastError = ILK_INVALID_ARGUMENT;
        lastText = "no refrigerant name";
        return std::numeric_limits<double>::quiet_NaN();
    }
    try {
        const double r = call(library().get(fluid));
        lastError = ILK_OK;
        lastText.clear();
        return r;
    } catch (const RefpropsError& e) {
        lastError = static_cast<int>(e.code());
        lastText = e.what();
    } catch (const std::exception& e) {
        lastError = ILK_NO_CONVERGENCE;
        lastText = e.what();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

extern "C" {

double ILK_Set_Fluids(const char* folder) {
    lastError = ILK_OK;
    lastText.clear();
    return library().ILK_Set_Fluids(folder ? folder : "");
}

double TC(const char* fluid) {
    try {
        const kv::refprops::Fluid* f = fluid ? library().find(fluid) : nullptr;
        if (!f) {
            lastError = ILK_UNKNOWN_FLUID;
            lastText = std::string("unknown refrigerant \"") + (fluid ? fluid : "") + "\"";
            return -1000.0;
        }
        const double tc = f->criticalTemperature();
        lastError = ILK_OK;
        lastText.clear();
        return tc;
    } catch (const RefpropsError& e) {
        // a blend that could not be prepared
        lastError = static_cast<int>(e.code());
        lastText = e.what();
        return -1000.0;
    }
}

double T_D(const char* fluid, double p) {
    return guarded(fluid, [&](const kv::refprops::Fluid& f) { return f.tDew(p); });
}
double T_B(const char* fluid, double p) {
    return guarded(fluid, [&](const kv::refprops::Fluid& f) { return f.tBubble(p); });
}
double P_D(const char* fluid, double T) {
    return guarded(fluid, [&](const kv::refprops::Fluid& f) { return f.pDew(T); });
}
double H_L(const char* fluid, double T) {
    return guarded(fluid, [&](const kv::refprops::Fluid& f) { return f.hSatLiquid(T); });
}
double V_TP(const char* fluid, double T, double p) {
    return guarded(fluid, [&](const kv::refprops::Fluid& f) { return f.vTP(T, p); });
}
double H_TV(const char* fluid, double T, double v) {
    return guarded(fluid, [&](const kv::refprops::Fluid& f) { return f.hTV(T, v); });
}
double H_TP(const char* fluid, double T, double p) {
    return guarded(fluid, [&](const kv::refprops::Fluid& f) { return f.hTP(T, p); });
}
double T_PH(const char* fluid, double p, double h) {
    return guarded(fluid, [&](const kv::refprops::Fluid& f) { return f.tVapourPH(p, h); });
}

int ILK_Error(void) {
    return lastError;
}
const char* ILK_Error_Text(void) {
    return lastText.c_str();
}

} // extern "C"
