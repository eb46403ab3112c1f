#pragma once
// kryonvel-cli props <refrigerant> <call> <arguments...>: one call of the property library,
// printed at full precision for scripts and checks, e.g. "props R134a P_D 273.15".
#include <ostream>
#include <string>
#include <vector>

// args: everything after "props"; reflibsDir: the program folder's Reflibs folder.
// Returns 0 on success, 1 when the call fails, 2 on wrong usage.
int runPropsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::string& reflibsDir);
