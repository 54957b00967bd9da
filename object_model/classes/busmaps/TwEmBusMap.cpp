#include "object_model/classes/busmaps/TwEmBusMap.h"

#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/settings/TwEmUserSettings.h"

using namespace Vyrco::Pelago;

namespace {

constexpr const char* kBusNameKeys[TwEmBusMap::kNameCount] = {
    "DspBusName0", "DspBusName1", "DspBusName2", "DspBusName3",
    "DspBusName4", "DspBusName5", "DspBusName6", "DspBusName7",
};

// The bus map that the user settings of the project holding `object` give new work units; null when
// the object is in no project or the project has no user settings.
const TwEmBusMap* CurrentBusMapOfProject(const Pelago2Object* object) {
    const Pelago2Object* root = object->GetParent();
    while (root != nullptr && root->GetTypeKey() != TwEmTonweaveV2Root::StaticType()) {
        root = root->GetParent();
    }
    if (root == nullptr) {
        return nullptr;
    }
    const auto* settings =
        static_cast<const TwEmUserSettings*>(root->FindChildByType(TwEmUserSettings::StaticType()));
    return settings != nullptr ? settings->GetCurrentBusMap() : nullptr;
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
