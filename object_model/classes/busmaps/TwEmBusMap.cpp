#include "object_model/classes/busmaps/TwEmBusMap.h"

#include "object_framework/reflection/ClassRegistry.h"

namespace {

constexpr const char* kBusNameKeys[TwEmBusMap::kNameCount] = {
    "DspBusName0", "DspBusName1", "DspBusName2", "DspBusName3",
    "DspBusName4", "DspBusName5", "DspBusName6", "DspBusName7",
};

constexpr const char* kProjectRootTypeName = "Vyrco.VyrTonweave.TwCore.TwEmTonweaveV2Root";
constexpr const char* kUserSettingsTypeName = "Vyrco.VyrTonweave.TwCore.TwEmUserSettings";
constexpr const char* kCurrentBusMapKey = "CurrentBusMap";

// The bus map that the user settings of the project holding `object` give new work units; null when
// the object is in no project, the project has no user settings or their class is not registered.
// Read through the registered field so that this family does not depend on the settings classes.
const TwEmBusMap* CurrentBusMapOfProject(const Pelago2Object* object) {
    const Pelago2Object* root = object->GetParent();
    while (root != nullptr && !IsExactlyStoredType(root, kProjectRootTypeName)) {
        root = root->GetParent();
    }
    if (root == nullptr) {
        return nullptr;
    }
    const Pelago2Object* settings = root->GetFirstChild();
    while (settings != nullptr && !IsExactlyStoredType(settings, kUserSettingsTypeName)) {
        settings = settings->GetNext();
    }
    if (settings == nullptr) {
        return nullptr;
    }
    const ClassTypeInfo* info = FindClassTypeInfoPtr(settings->GetTypeKey());
    const Field* field = info != nullptr ? info->FindFieldPtr(kCurrentBusMapKey) : nullptr;
    if (field == nullptr || !field->GetType().IsPointer()) {
        return nullptr;
    }
    if (field->GetType().GetRawType() != typeid(TwEmBusMap)) {
        return nullptr;
    }
    return *static_cast<TwEmBusMap* const*>(field->GetValue(settings, field->GetType()));
}

// The text thrown for a bad index or key: empty, as callers only need to know that it failed.
constexpr const char* kNoSuchBusName = "";

}  // namespace

TwEmBusMap::TwEmBusMap() {
    names_[0] = "MasterOut";
}
TwEmBusMap::TwEmBusMap(const TwEmBusMap& other) = default;
TwEmBusMap& TwEmBusMap::operator=(const TwEmBusMap& other) = default;
TwEmBusMap::~TwEmBusMap() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmBusMap, "BusMap")

bool TwEmBusMap::CanDelete() const {
    return CurrentBusMapOfProject(this) != this;
}
bool TwEmBusMap::CanMove() const {
    return false;
}
bool TwEmBusMap::CanCopy() const {
    return true;
}
bool TwEmBusMap::CanRename() const {
    return true;
}

#define VYR_BUS_NAME_ACCESSORS(n)                             \
    const std::string& TwEmBusMap::GetDspBusName##n() const { \
        return names_[n];                                     \
    }                                                         \
    void TwEmBusMap::SetDspBusName##n(std::string name) {     \
        names_[n] = std::move(name);                          \
    }
VYR_BUS_NAME_ACCESSORS(0)
VYR_BUS_NAME_ACCESSORS(1)
VYR_BUS_NAME_ACCESSORS(2)
VYR_BUS_NAME_ACCESSORS(3)
VYR_BUS_NAME_ACCESSORS(4)
VYR_BUS_NAME_ACCESSORS(5)
VYR_BUS_NAME_ACCESSORS(6)
VYR_BUS_NAME_ACCESSORS(7)
#undef VYR_BUS_NAME_ACCESSORS

const char* TwEmBusMap::GetBusNameFieldKey(unsigned index) {
    return index < kNameCount ? kBusNameKeys[index] : "";
}

std::string& TwEmBusMap::FindBusNameField(TwEmBusMap& busMap, const std::string& key) {
    for (unsigned i = 0; i < kNameCount; ++i) {
        if (key == kBusNameKeys[i]) {
            return busMap.names_[i];
        }
    }
    throw kNoSuchBusName;
}

const std::string& TwEmBusMap::GetBusName(const TwEmBusMap& busMap, unsigned index) {
    if (index >= kNameCount) {
        throw kNoSuchBusName;
    }
    return busMap.names_[index];
}

void TwEmBusMap::SetBusName(TwEmBusMap& busMap, unsigned index, std::string text) {
    if (index < kNameCount) {
        busMap.names_[index] = std::move(text);
    }
}
