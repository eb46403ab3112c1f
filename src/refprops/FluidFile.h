#pragma once
// Reader of our fluid files (JSON, format "kryonvel-fluid" version 1, written by
// tools/fluidconv). Every value is checked; a file that is damaged or inconsistent is rejected
// with a message that names what is wrong.
#include <memory>
#include <string>
#include <string_view>

#include "refprops/Fluid.h"

namespace kv::refprops {

// Parses and prepares one fluid; throws std::runtime_error on any problem.
std::unique_ptr<Fluid> parseFluidFile(std::string_view text);

// The content of the file at path (at most 16 MiB); throws std::runtime_error.
std::string readFluidFileText(const std::string& path);

// Reads the file at path and parses it; throws std::runtime_error.
std::unique_ptr<Fluid> loadFluidFile(const std::string& path);

} // namespace kv::refprops
