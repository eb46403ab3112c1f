// The fluid file reader and the reader of the files' heads on arbitrary bytes: they must reject
// or accept, never crash or hang; an accepted fluid must answer the calls with numbers or errors.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "refprops/FluidFile.h"
#include "refprops/FluidFileHead.h"
#include "refprops/RefpropsError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        kv::refprops::readFluidFileHead(text);
    } catch (const std::exception&) {
    }
    std::unique_ptr<kv::refprops::Fluid> fluid;
    try {
        fluid = kv::refprops::parseFluidFile(text);
    } catch (const std::exception&) {
        return 0;
    }
    const double T = 0.5 * (fluid->minTemperature() + fluid->criticalTemperature());
    auto guard = [](auto&& call) {
        try {
            call();
        } catch (const kv::refprops::RefpropsError&) {
        }
    };
    guard([&] { fluid->tDew(fluid->pDew(T)); });
    guard([&] { fluid->tBubble(fluid->pBubble(T)); });
    guard([&] { fluid->hSatLiquid(T); });
    guard([&] { fluid->hTV(T + 10, fluid->vTP(T + 10, fluid->pDew(T))); });
    guard([&] { fluid->hTP(T - 10, fluid->pBubble(T)); });
    return 0;
}
