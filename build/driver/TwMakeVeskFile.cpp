#include "build/driver/TwMakeVeskFile.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

bool TwMakeVeskFile::CallProgress(std::uint64_t value) {
    if (!progressCallback_) {
        return false;
    }
    progressValue_ = value;
    bool cancel = false;
    progressCallback_(value, progressMaximum_, cancel);
    return cancel;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
