#include "cli/PropsCommand.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "refprops/FluidLibrary.h"

namespace {

const char* const kPropsUsage =
    "usage: kryonvel-cli props <refrigerant> <call> <arguments...>\n"
    "       kryonvel-cli props --list\n"
    "calls (K, Pa, J/kg, m3/kg):\n"
    "  TC                critical temperature\n"
    "  T_D <p>           dew point temperature\n"
    "  T_B <p>           bubble point temperature\n"
    "  P_D <T>           dew point pressure\n"
    "  H_L <T>           enthalpy of saturated liquid\n"
    "  V_TP <T> <p>      specific volume\n"
    "  H_TV <T> <v>      enthalpy from temperature and specific volume\n"
    "  H_TP <T> <p>      enthalpy from temperature and pressure\n";

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The whole text must be a number.
bool parseNumber(const std::string& text, double& value) {
    // Digits, sign, point and exponent only: strtod would also take "nan", "inf" and "0x10".
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && errno != ERANGE;
}

std::string full(double x) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", x);
    return buf;
}

} // namespace

int runPropsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::string& reflibsDir) {
    using kv::refprops::FluidLibrary;
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kPropsUsage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--list") {
        FluidLibrary lib(reflibsDir);
        lib.readAll(); // the listing names only the fluids whose files read well
        for (const std::string& name : lib.names()) {
            out << name;
            for (const std::string& a : lib.aliases(name))
                out << ' ' << a;
            out << '\n';
        }
        for (const std::string& e : lib.loadErrors())
            err << "not loaded: " << e << '\n';
        return 0;
    }
    if (args.size() < 2) {
        err << kPropsUsage;
        return 2;
    }
    const std::string& fluid = args[0];
    const std::string call = upper(args[1]);
    const struct {
        const char* name;
        std::size_t arity;
    } calls[] = {{"TC", 0},  {"T_D", 1},  {"T_B", 1},  {"P_D", 1},
                 {"H_L", 1}, {"V_TP", 2}, {"H_TV", 2}, {"H_TP", 2}};
    std::size_t arity = 99;
    for (const auto& c : calls)
        if (call == c.name)
            arity = c.arity;
    if (arity == 99) {
        err << "unknown call \"" << args[1] << "\"\n" << kPropsUsage;
        return 2;
    }
    if (args.size() != 2 + arity) {
        err << call << " takes " << arity << " argument" << (arity == 1 ? "" : "s") << "\n"
            << kPropsUsage;
        return 2;
    }
    double x[2] = {0, 0};
    for (std::size_t i = 0; i < arity; ++i)
        if (!parseNumber(args[2 + i], x[i])) {
            err << "not a number: \"" << args[2 + i] << "\"\n";
            return 2;
        }

    FluidLibrary lib(reflibsDir);
    try {
        double r = 0;
        if (call == "TC")
            r = lib.TC(fluid);
        else if (call == "T_D")
            r = lib.T_D(fluid, x[0]);
        else if (call == "T_B")
            r = lib.T_B(fluid, x[0]);
        else if (call == "P_D")
            r = lib.P_D(fluid, x[0]);
        else if (call == "H_L")
            r = lib.H_L(fluid, x[0]);
        else if (call == "V_TP")
            r = lib.V_TP(fluid, x[0], x[1]);
        else if (call == "H_TV")
            r = lib.H_TV(fluid, x[0], x[1]);
        else
            r = lib.H_TP(fluid, x[0], x[1]);
        out << full(r) << '\n';
        return 0;
    } catch (const std::exception& e) {
        err << "error: " << e.what() << '\n';
        return 1;
    }
}
