#include "core/manager/TwPreviewEventArgs.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

TwPreviewEventArgs::TwPreviewEventArgs(int type, std::vector<Pelago2Object*>&& objects)
    : type(type), objects(objects.begin(), objects.end()) {
    std::vector<Pelago2Object*>().swap(objects);
}

TwPreviewEventArgs::ObjectItem* TwPreviewEventArgs::FindItemByUuid(const vyr_uuid& uuid) {
    for (ObjectItem& item : objectItems) {
        if (vyr_uuid::Compare(item.objectUuid, uuid) == 0) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
