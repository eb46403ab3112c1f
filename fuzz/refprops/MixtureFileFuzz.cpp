// The blend file reader on arbitrary bytes, with the program's pure fluids as components: it
// must reject or accept, never crash or hang; an accepted blend must answer the calls with
// numbers or errors (its preparation at the first call included).
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "refprops/FluidLibrary.h"
#include "refprops/MixtureFile.h"
#include "refprops/RefpropsError.h"

namespace {

const kv::refprops::FluidLibrary& components() {
    static const kv::refprops::FluidLibrary lib(KV_REFLIBS_DIR);
    return lib;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kv::refprops::FluidLibrary& lib = components();
    std::unique_ptr<kv::refprops::Fluid> blend;
    try {
        blend = kv::refprops::parseMixtureFile(
            std::string_view(reinterpret_cast<const char*>(data), size),
            [&lib](std::string_view name) -> const kv::refprops::Fluid* {
                const kv::refprops::Fluid* f = lib.find(name);
                return f && !f->isMixture() ? f : nullptr;
            });
    } catch (const std::exception&) {
        return 0;
    }
    auto guard = [](auto&& call) {
        try {
            call();
        } catch (const kv::refprops::RefpropsError&) {
        }
    };
    double T = 260;
    guard([&] { T = 0.5 * (blend->minTemperature() + blend->criticalTemperature()); });
    guard([&] { blend->tDew(blend->pDew(T)); });
    guard([&] { blend->tBubble(blend->pBubble(T)); });
    guard([&] { blend->hSatLiquid(T); });
    guard([&] { blend->hTV(T + 10, blend->vTP(T + 10, blend->pDew(T))); });
    guard([&] { blend->hTP(T - 10, blend->pBubble(T)); });
    guard([&] { blend->hTV(T, 0.5 * (blend->vSatLiquid(T) + blend->vSatVapour(T))); });
    return 0;
}
