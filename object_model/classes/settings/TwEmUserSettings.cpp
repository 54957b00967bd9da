#include "object_model/classes/settings/TwEmUserSettings.h"

#include <utility>

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmUserSettings::TwEmUserSettings() {
    SetVersionInfo("");
    SetOldVersionInfo("");
    SetVersionInfoV3("");
    SetFormatVersion("");
    SetExpand(true);
}

TwEmUserSettings::TwEmUserSettings(const TwEmUserSettings& other) = default;
TwEmUserSettings& TwEmUserSettings::operator=(const TwEmUserSettings& other) = default;
TwEmUserSettings::~TwEmUserSettings() = default;

const char* TwEmUserSettings::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmUserSettings::CreateCopy() const {
    return new TwEmUserSettings(*this);
}
bool TwEmUserSettings::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmUserSettings::GetTypeKey() const {
    return TypeKeyOf<TwEmUserSettings>();
}

bool TwEmUserSettings::CanDelete() const {
    return false;
}
bool TwEmUserSettings::CanMove() const {
    return false;
}
bool TwEmUserSettings::CanCopy() const {
    return false;
}
bool TwEmUserSettings::CanRename() const {
    return false;
}

TwEmBusMap* const& TwEmUserSettings::GetCurrentBusMap() const {
    return currentBusMap_;
}
void TwEmUserSettings::SetCurrentBusMap(TwEmBusMap* value) {
    currentBusMap_ = value;
}

const std::string& TwEmUserSettings::GetCurrentDspSettingString() const {
    std::string text = "None";
    if (currentDspSetting_ != nullptr) {
        text = currentDspSetting_->GetName();
        if (currentDspSettingSnapshot_ != nullptr) {
            text += '/';
            text += currentDspSettingSnapshot_->GetName();
        }
    }
    return StoreIfChanged(currentDspSettingString_, std::move(text));
}

TypeKey TwEmUserSettings::StaticType() {
    return TypeKeyOf<TwEmUserSettings>();
}
const char* TwEmUserSettings::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmUserSettings";
}
const char* TwEmUserSettings::StaticBaseName() {
    return "UserSettings";
}
Pelago2Object* TwEmUserSettings::Create() {
    return new TwEmUserSettings();
}
