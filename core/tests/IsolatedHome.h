#pragma once

#include <filesystem>
#include <string>

namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing {

// The temporary folder that stands in for the user's home during the core tests: HOME,
// XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_DOCUMENTS_DIR and USERNAME point into it from the start of the
// test program, so nothing a test does reaches the real home folder.
const std::filesystem::path& IsolatedHome();

// Reads a whole file; empty when it cannot be read.
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing
