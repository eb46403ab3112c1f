#pragma once
// The head of a fluid or blend file: its kind and names, read without the coefficients that
// follow, so that a library can list a folder cheaply and read a file whole at its first use.
#include <string>
#include <string_view>
#include <vector>

namespace kv::refprops {

struct FluidFileHead {
    bool mixture = false; // a blend file ("kryonvel-mixture") rather than a fluid file
    std::string name;
    std::vector<std::string> aliases;
};

// Reads "format", "version", "name" and "aliases" of the top-level object, checked as the full
// readers check them; throws std::runtime_error when they are missing, damaged or not of our
// formats. What comes after them is not looked at.
FluidFileHead readFluidFileHead(std::string_view content);

} // namespace kv::refprops
