#include "object_model/classes/project/TwEmProjectV2.h"

#include <utility>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/base/VariantReading.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmProjectV2::TwEmProjectV2() {
    SetVersionInfo("");
    SetOldVersionInfo("");
    SetVersionInfoV3("");
    SetFormatVersion("");
    SetExpand(true);
}

TwEmProjectV2::TwEmProjectV2(const TwEmProjectV2& other) = default;
TwEmProjectV2& TwEmProjectV2::operator=(const TwEmProjectV2& other) = default;
TwEmProjectV2::~TwEmProjectV2() = default;

const char* TwEmProjectV2::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmProjectV2::CreateCopy() const {
    return new TwEmProjectV2(*this);
}
bool TwEmProjectV2::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmProjectV2::GetTypeKey() const {
    return TypeKeyOf<TwEmProjectV2>();
}

bool TwEmProjectV2::CanDelete() const {
    return false;
}
bool TwEmProjectV2::CanMove() const {
    return false;
}
bool TwEmProjectV2::CanCopy() const {
    return false;
}
bool TwEmProjectV2::CanRename() const {
    return false;
}

// One row per channel-configuration member: its field key and the channel count it serves.
const TwEmProjectV2::ChannelConfigurationSlots& TwEmProjectV2::ChannelSlots() {
    static const ChannelConfigurationSlots slots = {{
        {"ChannelConfiguration1", 1, &TwEmProjectV2::channelConfiguration1_},
        {"ChannelConfiguration2", 2, &TwEmProjectV2::channelConfiguration2_},
        {"ChannelConfiguration3", 3, &TwEmProjectV2::channelConfiguration3_},
        {"ChannelConfiguration4", 4, &TwEmProjectV2::channelConfiguration4_},
        {"ChannelConfiguration5", 5, &TwEmProjectV2::channelConfiguration5_},
        {"ChannelConfiguration6", 6, &TwEmProjectV2::channelConfiguration6_},
        {"ChannelConfiguration7", 7, &TwEmProjectV2::channelConfiguration7_},
        {"ChannelConfiguration8", 8, &TwEmProjectV2::channelConfiguration8_},
        {"ChannelConfiguration9", 9, &TwEmProjectV2::channelConfiguration9_},
        {"ChannelConfiguration10", 10, &TwEmProjectV2::channelConfiguration10_},
        {"ChannelConfiguration12", 12, &TwEmProjectV2::channelConfiguration12_},
        {"ChannelConfiguration16", 16, &TwEmProjectV2::channelConfiguration16_},
        {"ChannelConfiguration25", 25, &TwEmProjectV2::channelConfiguration25_},
        {"ChannelConfiguration36", 36, &TwEmProjectV2::channelConfiguration36_},
        {"ChannelConfiguration49", 49, &TwEmProjectV2::channelConfiguration49_},
        {"ChannelConfiguration64", 64, &TwEmProjectV2::channelConfiguration64_},
    }};
    return slots;
}

const std::string& TwEmProjectV2::GetFileManagedByVersionControl() const {
    return projectFilePath_;
}

namespace {

bool IsUnsetHrtfName(const std::string& text) {
    return text.empty() || text == "Default" || text == "None";
}

}  // namespace

void TwEmProjectV2::SetHrtfType(std::string hrtfType) {
    hrtfType_ = IsUnsetHrtfName(hrtfType) ? std::string("PCN") : std::move(hrtfType);
}

TwEmProjectV2::ChannelConfiguration TwEmProjectV2::GetChannelConfigurationByKey(
    const std::string& key) const {
    for (const auto& slot : ChannelSlots()) {
        if (key == slot.key) {
            return this->*slot.member;
        }
    }
    return ChannelConfiguration{};
}

TwEmProjectV2::ChannelConfiguration TwEmProjectV2::GetChannelConfigurationForChannels(int channels) const {
    for (const auto& slot : ChannelSlots()) {
        if (channels == slot.channels) {
            return this->*slot.member;
        }
    }
    return ChannelConfiguration{};
}

std::int32_t TwEmProjectV2::GetHighestAmbisonicsConfiguration() const {
    // Highest order first; each member counts only with the code(s) of its own order.
    struct Check {
        ChannelConfiguration TwEmProjectV2::*member;
        std::int32_t fuma;
        std::int32_t acn;
    };
    static constexpr Check kChecks[] = {
        {&TwEmProjectV2::channelConfiguration64_, 0, 0x7F000017},
        {&TwEmProjectV2::channelConfiguration49_, 0, 0x7F000016},
        {&TwEmProjectV2::channelConfiguration36_, 0, 0x7F000015},
        {&TwEmProjectV2::channelConfiguration25_, 0, 0x7F000014},
        {&TwEmProjectV2::channelConfiguration16_, 0x7F000003, 0x7F000013},
        {&TwEmProjectV2::channelConfiguration9_, 0x7F000002, 0x7F000012},
        {&TwEmProjectV2::channelConfiguration4_, 0x7F000001, 0x7F000011},
    };
    for (const Check& check : kChecks) {
        const auto value = static_cast<std::int32_t>(this->*check.member);
        if ((check.fuma != 0 && value == check.fuma) || value == check.acn) {
            return value;
        }
    }
    return 0;
}

int TwEmProjectV2::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    for (const auto& slot : ChannelSlots()) {
        if (key == slot.key) {
            std::int64_t configuration = 0;
            if (!TryReadInteger(value, configuration) ||
                !TwChannelConfigurationUtility::IsChannelConfigurationOfNumChannels(
                    static_cast<std::int32_t>(configuration), slot.channels)) {
                return 2;
            }
            return 0;
        }
    }
    if (key == "HrtfType" && IsUnsetHrtfName(value.ToString())) {
        return 2;
    }
    return TwEmBase::ValidateFieldValue(key, value);
}

bool TwEmProjectV2::IsFieldEditable(const std::string& key) const {
    if (key == "HrtfType") {
        return softwareBinauralizerType_ == static_cast<SpatializerType>(3);
    }
    if (key == "MixerOperationMethod") {
        return !isMixerOperationMethodSet_;
    }
    return TwEmBase::IsFieldEditable(key);
}

TypeKey TwEmProjectV2::StaticType() {
    return TypeKeyOf<TwEmProjectV2>();
}
const char* TwEmProjectV2::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmProjectV2";
}
const char* TwEmProjectV2::StaticBaseName() {
    return "ProjectV2";
}
Pelago2Object* TwEmProjectV2::Create() {
    return new TwEmProjectV2();
}

void TwEmProjectV2::SetVersionSDKToExport(std::uint32_t value) {
    versionSDKToExport_ = value;
    const FormatVersions versions = FindFormatVersions(GetSdkFormatVersionTable(), UnpackVersion(value));
    exportQskVersion_ = versions.qsk;
    exportQgnVersion_ = versions.qgn;
}
