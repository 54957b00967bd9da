#pragma once

#include <cstdint>

#include "core/utility/TwBuildResult.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// The build driver: runs a whole build for a target and reports through its own build log. So far
// only its progress call exists; the build steps come with the build subsystems.
// Threads: the thread that runs the build.
class TwMakeVeskFile : public TwBuildResult {
public:
    TwMakeVeskFile() = default;
    explicit TwMakeVeskFile(TwBuildResult* parent) : TwBuildResult(parent) {}

    // Without a progress callback: false, and the progress value stays. Otherwise stores value as the
    // progress value, calls the callback with (value, progress maximum, cancel flag starting false) and
    // returns the flag; the build stops on true.
    bool CallProgress(std::uint64_t value);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
