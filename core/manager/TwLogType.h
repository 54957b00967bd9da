#pragma once

#include <cstdint>

#include "core/CoreNamespaces.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Kind of a line of the tool log. The log views filter on exactly these four; the log pane and the
// command-line window never show Debug lines.
enum class LogType : std::int32_t { Normal = 0, Debug = 1, Warning = 2, Error = 3 };

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
