#include "object_model/classes/busmaps/ProjectBusMaps.h"

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"

using namespace Vyrco::Pelago;

namespace {

constexpr const char* kBusMapRootFolderTypeName = "Vyrco.VyrTonweave.TwCore.TwEmBusMapRootFolder";
constexpr const char* kBusMapTriskGraphTypeName = "Vyrco.VyrTonweave.TwCore.TwEmBusMapTriskGraph";

Pelago2Object* FirstChildOfStoredType(const Pelago2Object* parent, const char* typeName) {
    for (Pelago2Object* child = parent->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (IsExactlyStoredType(child, typeName)) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

TwEmBusMap* FindProjectTriskGraphBusMap(const Pelago2Object* object) {
    if (object == nullptr) {
        return nullptr;
    }
    const Pelago2Object* top = object;
    if (const Pelago2Object* parent = object->GetParent()) {
        top = parent;
        while (top->GetParent() != nullptr) {
            top = top->GetParent();
        }
    }
    const Pelago2Object* folder = FirstChildOfStoredType(top, kBusMapRootFolderTypeName);
    return folder != nullptr
               ? dynamic_cast<TwEmBusMap*>(FirstChildOfStoredType(folder, kBusMapTriskGraphTypeName))
               : nullptr;
}
