#include "core/manager/TwCommonEventArgs.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

TwCommonEventParameter& TwCommonEventParameter::operator=(TwCommonEventParameter&& other) noexcept {
    if (this != &other) {
        text = std::exchange(other.text, std::string());
        detailText = std::exchange(other.detailText, std::string());
        pairs = std::exchange(other.pairs, {});
        answer = std::exchange(other.answer, false);
    }
    return *this;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
