#include "core/manager/TwPreviewEventArgs.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

TwPreviewEventArgs::TwPreviewEventArgs(int type, std::vector<Pelago2Object*>&& objects)
    : type(type), objects(objects.begin(), objects.end()) {
    std::vector<Pelago2Object*>().swap(objects);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
