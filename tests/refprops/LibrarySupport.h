#pragma once
// The program's refrigerant library as every test of it shares it, the error code a call ends
// with, and the names of the blends.
#include <functional>

#include "refprops/FluidLibrary.h"
#include "refprops/RefData.h"
#include "refprops/RefpropsError.h"

namespace kv::refprops::test {

inline const FluidLibrary& programLibrary() {
    static FluidLibrary l(reflibsDir());
    return l;
}

inline ErrorCode codeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const RefpropsError& e) {
        return e.code();
    }
    return ErrorCode::None;
}

// Every blend the library computes as a mixture, the older four under their ".mix" names.
inline const char* const kBlends[] = {"R404A.mix", "R407C.mix", "R410A.mix", "R507A.mix", "R448A",
                                      "R449A",     "R452A",     "R454C",     "R455A",     "R513A"};

} // namespace kv::refprops::test
