#pragma once
// The kind of an error that the serialisers and the tree comparison report
// through their error callbacks.

#include <functional>
#include <string>

namespace Vyrco::Pelago {

enum class Pelago2ErrorType : int {
    None = 0,
    /// Every report of the readers, writers and the comparison.
    Error = 1,
};

/// Error callback: (kind, message, abort flag). Setting the flag stops the run.
using Pelago2ErrorHandler = std::function<void(const Pelago2ErrorType&, const std::string&, bool&)>;
/// Progress callback: (current, total, abort flag). Setting the flag stops the run.
using Pelago2ProgressCallback = std::function<void(const int&, const int&, bool&)>;
/// Status message callback of the XML reader.
using Pelago2MessageCallback = std::function<void(const std::string&)>;

}  // namespace Vyrco::Pelago
