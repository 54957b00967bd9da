#include "object_model/classes/effects/TwEmDspFxBase.h"

using namespace Vyrco::Pelago;

namespace {
constexpr const char* kBypassKey = "Bypass";
constexpr const char* kSideChainInputBusKey = "SideChainInputBus";
}  // namespace

TwEmDspFxBase::TwEmDspFxBase() {
    SetOmit(false);
}
TwEmDspFxBase::TwEmDspFxBase(const TwEmDspFxBase& other) = default;
TwEmDspFxBase& TwEmDspFxBase::operator=(const TwEmDspFxBase& other) = default;
TwEmDspFxBase::~TwEmDspFxBase() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxBase, "DspFxBase")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmDspFxBase, true, false, true, false)

const std::string& TwEmDspFxBase::GetDisplayName() const {
    return displayName_;
}
void TwEmDspFxBase::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
}
const TwEmDspFxBase::DspFxTargetTypes& TwEmDspFxBase::GetTargetType() const {
    return targetType_;
}
const std::string& TwEmDspFxBase::GetEffectName() const {
    return effectName_;
}
void TwEmDspFxBase::SetEffectName(std::string name) {
    effectName_ = std::move(name);
}
const std::string& TwEmDspFxBase::GetVendorName() const {
    return vendorName_;
}
void TwEmDspFxBase::SetVendorName(std::string name) {
    vendorName_ = std::move(name);
}
bool TwEmDspFxBase::IsBypassField(const std::string& key) const {
    return key == kBypassKey;
}
std::vector<int> TwEmDspFxBase::GetIndexList() const {
    return {0};
}

std::int32_t TwEmDspFxBase::GetEffectIndex(const TwEmDspFxBase* effect) {
    if (effect == nullptr || effect->GetParent() == nullptr) {
        return -1;
    }
    std::int32_t index = 0;
    for (const Pelago2Object* sibling = effect->GetParent()->GetFirstChild(); sibling != nullptr;
         sibling = sibling->GetNext()) {
        if (sibling == effect) {
            return index;
        }
        if (dynamic_cast<const TwEmDspFxBase*>(sibling) != nullptr) {
            ++index;
        }
    }
    return -1;
}

TwEmDspFxSideChainInput::TwEmDspFxSideChainInput() = default;
TwEmDspFxSideChainInput::TwEmDspFxSideChainInput(const TwEmDspFxSideChainInput& other) = default;
TwEmDspFxSideChainInput& TwEmDspFxSideChainInput::operator=(const TwEmDspFxSideChainInput& other) = default;
TwEmDspFxSideChainInput::~TwEmDspFxSideChainInput() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxSideChainInput, "DspFxSideChainInput")

bool TwEmDspFxSideChainInput::IsBypassField(const std::string& key) const {
    return key == kSideChainInputBusKey || key == kBypassKey;
}
TwEmDspBus* const& TwEmDspFxSideChainInput::GetSideChainInputBus() const {
    return sideChainInputBus_;
}
void TwEmDspFxSideChainInput::SetSideChainInputBus(TwEmDspBus* bus) {
    sideChainInputBus_ = bus;
}
