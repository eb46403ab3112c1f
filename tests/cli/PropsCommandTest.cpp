// kryonvel-cli props: output at full precision, errors and usage.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/PropsCommand.h"
#include "refprops/FluidLibrary.h"
#include "refprops/RefData.h"

namespace kv::refprops::test {
namespace {

struct CliRun {
    int code;
    std::string out, err;
};

CliRun props(std::vector<std::string> args, const std::string& dir = reflibsDir()) {
    std::ostringstream out, err;
    const int code = runPropsCommand(args, out, err, dir);
    return {code, out.str(), err.str()};
}

TEST(PropsCommand, PrintsTheCallsResultAtFullPrecision) {
    FluidLibrary lib(reflibsDir());
    char expect[40];
    std::snprintf(expect, sizeof expect, "%.17g\n", lib.P_D("R134a", 273.15));
    EXPECT_EQ(props({"R134a", "P_D", "273.15"}).out, expect);
    std::snprintf(expect, sizeof expect, "%.17g\n", lib.H_TP("R717", 260, 1.5e5));
    EXPECT_EQ(props({"nh3", "h_tp", "260", "1.5e5"}).out, expect);
    EXPECT_EQ(props({"R404A", "TC"}).out, "345.26999999999998\n");
    EXPECT_EQ(props({"R404A", "T_D", "5000"}).out, "200\n");
    EXPECT_EQ(props({"R999", "TC"}).out, "-1000\n");
}

TEST(PropsCommand, ErrorsAndUsage) {
    const CliRun outOfRange = props({"R134a", "P_D", "100"});
    EXPECT_EQ(outOfRange.code, 1);
    EXPECT_NE(outOfRange.err.find("error: R134a: temperature 100 K"), std::string::npos);
    EXPECT_EQ(props({"R999", "P_D", "250"}).code, 1);
    EXPECT_EQ(props({"R134a", "P_D", "250"}, "/nonexistent").code, 1);
    EXPECT_EQ(props({}).code, 2);
    EXPECT_EQ(props({"R134a"}).code, 2);
    EXPECT_EQ(props({"R134a", "X_Y", "1"}).code, 2);
    EXPECT_EQ(props({"R134a", "P_D"}).code, 2);
    EXPECT_EQ(props({"R134a", "P_D", "1", "2"}).code, 2);
    EXPECT_EQ(props({"R134a", "P_D", "27x"}).code, 2);
    // Guards against strtod's other forms, which gave a result for "nan" or "0x111".
    for (const char* notANumber : {"nan", "NaN", "inf", "-infinity", "0x111", "0x1p8", " 273"}) {
        const CliRun run = props({"R134a", "P_D", notANumber});
        EXPECT_EQ(run.code, 2) << notANumber;
        EXPECT_NE(run.err.find("not a number"), std::string::npos) << notANumber;
    }
    EXPECT_EQ(props({"--help"}).code, 0);
    const CliRun list = props({"--list"});
    EXPECT_EQ(list.code, 0);
    EXPECT_NE(list.out.find("R717 NH3 ammonia\n"), std::string::npos);
}

} // namespace
} // namespace kv::refprops::test
