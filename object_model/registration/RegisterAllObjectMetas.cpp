#include "object_model/registration/RegisterAllObjectMetas.h"

#include <set>
#include <string_view>

#include "object_model/registration/ObjectMetaOrder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterAllObjectMetas() {
    // A class that the order names again registers nothing the second time (first registration wins),
    // so the repeat is not called: it would only be counted as a dropped record.
    std::set<std::string_view> registered;
    for (const ObjectMetaEntry& entry : GetObjectMetaOrder()) {
        if (registered.insert(entry.className).second) {
            entry.registerMeta();
        }
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
