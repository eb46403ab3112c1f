// Feeds arbitrary bytes to the GWP table reader as if they were the program folder's GWP.txt,
// and asks for the GWP of every refrigerant of the library: a known value is finite and in
// range, an unknown one carries its reason.
#include "productdata/RefrigerantGwp.h"
#include "refprops/FluidLibrary.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const kv::refprops::FluidLibrary fluids(KV_REFLIBS_DIR);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const GwpTable table = ParseGwpTable(bytes);
    for (const std::string& name : fluids.names()) {
        const GwpResult g = RefrigerantGwp(table, fluids, QString::fromStdString(name));
        if (g.known() == std::isnan(g.Value))
            std::abort(); // a number or a reason, never both or neither
        if (g.known() && !(g.Value >= 0 && g.Value <= 100000))
            std::abort();
    }
    return 0;
}
