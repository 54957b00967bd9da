#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"

#include "object_model/classes/base/CacheStore.h"

namespace {
constexpr const char* kUnsetAddress = "0.0.0.0";
constexpr const char* kLoopbackAddress = "127.0.0.1";
constexpr const char* kInternalPreviewerText = "Use Internal Previewer";
}  // namespace

TwEmTargetPreviewSettingDefault::TwEmTargetPreviewSettingDefault() = default;
TwEmTargetPreviewSettingDefault::TwEmTargetPreviewSettingDefault(
    const TwEmTargetPreviewSettingDefault& other) = default;
TwEmTargetPreviewSettingDefault& TwEmTargetPreviewSettingDefault::operator=(
    const TwEmTargetPreviewSettingDefault& other) = default;
TwEmTargetPreviewSettingDefault::~TwEmTargetPreviewSettingDefault() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTargetPreviewSettingDefault, "Default")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTargetPreviewSettingDefault, true, false, false, true)

const std::string& TwEmTargetPreviewSettingDefault::GetPreviewTargetText() const {
    const std::string& address = GetIpAddress();
    std::string text =
        address.rfind(kUnsetAddress, 0) == 0 ? "Invalid IP (" + address + ")" : "IP Address : " + address;
    return StoreIfChanged(previewTargetText_, std::move(text));
}
const std::string& TwEmTargetPreviewSettingDefault::GetIpAddress() const {
    return ipAddress_;
}
void TwEmTargetPreviewSettingDefault::SetIpAddress(std::string address) {
    ipAddress_ = std::move(address);
}

TwEmTargetPreviewSettingInterior::TwEmTargetPreviewSettingInterior() {
    SetIpAddress(kLoopbackAddress);
}
TwEmTargetPreviewSettingInterior::TwEmTargetPreviewSettingInterior(
    const TwEmTargetPreviewSettingInterior& other) = default;
TwEmTargetPreviewSettingInterior& TwEmTargetPreviewSettingInterior::operator=(
    const TwEmTargetPreviewSettingInterior& other) = default;
TwEmTargetPreviewSettingInterior::~TwEmTargetPreviewSettingInterior() = default;

const std::string& TwEmTargetPreviewSettingInterior::GetPreviewTargetText() const {
    if (isConnectInteriorLibrary_) {
        return StoreIfChanged(internalPreviewerText_, std::string(kInternalPreviewerText));
    }
    return TwEmTargetPreviewSettingDefault::GetPreviewTargetText();
}

TwEmTargetPreviewSettingPc::TwEmTargetPreviewSettingPc() = default;
TwEmTargetPreviewSettingPc::TwEmTargetPreviewSettingPc(const TwEmTargetPreviewSettingPc& other) = default;
TwEmTargetPreviewSettingPc& TwEmTargetPreviewSettingPc::operator=(const TwEmTargetPreviewSettingPc& other) =
    default;
TwEmTargetPreviewSettingPc::~TwEmTargetPreviewSettingPc() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTargetPreviewSettingPc, "PC")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTargetPreviewSettingPc, true, false, false, true)

TwEmTargetPreviewSettingPublic::TwEmTargetPreviewSettingPublic() = default;
TwEmTargetPreviewSettingPublic::TwEmTargetPreviewSettingPublic(const TwEmTargetPreviewSettingPublic& other) =
    default;
TwEmTargetPreviewSettingPublic& TwEmTargetPreviewSettingPublic::operator=(
    const TwEmTargetPreviewSettingPublic& other) = default;
TwEmTargetPreviewSettingPublic::~TwEmTargetPreviewSettingPublic() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTargetPreviewSettingPublic, "Public")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTargetPreviewSettingPublic, true, false, false, true)
