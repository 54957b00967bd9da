#include "object_model/fields/targets/TargetPreviewSettingMetas.h"

#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/classes/targets/TargetPreviewSettingPlatforms.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingBase.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using Base = TwEmTargetPreviewSettingBase;
using Default = TwEmTargetPreviewSettingDefault;

// Every create, delete and move of a preview setting or map rebuilds all preview data and the
// waveforms (0x1 | 0x8).
constexpr int32_t kRebuildAllAndWaveforms = 0x1 | 0x8;

// A field-less platform setting: the plain English name as the display text, the same
// name translated as the object display name, then the shared bases of a platform setting.
template <class C>
void RegisterPlatformSetting(const char* className, const char* name, int32_t order) {
    auto meta = BeginEmClassMeta<C>(className);
    AddBases(meta, {Default::StaticType(), Base::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(ClassAttr::FixedText(name));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, order, 100, name));
    meta.Register();
}

// PC and Public: their own address entry and the switch to the previewer inside the tool.
template <class C>
void RegisterInteriorSetting(const char* className, const char* name, int32_t order) {
    auto meta = BeginEmClassMeta<C>(className);
    meta.AddField(Row<&Default::GetIpAddress, &Default::SetIpAddress>("IpAddress", kStored));
    meta.AddField(Row("IsConnectInteriorLibrary", &C::GetIsConnectInteriorLibrary,
                      &C::SetIsConnectInteriorLibrary, kStored));
    AddBases(meta, {Default::StaticType(), Base::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(ClassAttr::FixedText(name));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, order, 100, name));
    meta.Register();
}

// A class with no field and one object display.
template <class C>
void RegisterListedOnly(const char* className, int32_t order, const char* name) {
    auto meta = BeginEmClassMeta<C>(className);
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, order, 100, name));
    meta.Register();
}

}  // namespace

void RegisterMetaTwEmTargetPreviewSettingBase() {
    auto meta = BeginEmClassMeta<Base>("TwEmTargetPreviewSettingBase");
    meta.AddField(Row<&Base::GetTargetConfigType, &Base::SetTargetConfigType>("TargetConfigType", kStored));
    // Stored, unlike the base object's entry of the same key: maps find their setting again by this id.
    meta.AddField(Row<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 19, 100, "TargetPreviewSettingBase"));
    meta.AddClassAttribute(ClassAttr::LinkedField(4, TwEmTargetPreviewSettingMap::StaticType(), false,
                                                  {"PreviewSettings"}, 0, 0));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(kRebuildAllAndWaveforms));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(kRebuildAllAndWaveforms));
    meta.Register();
}

void RegisterMetaTwEmTargetPreviewSettingDefault() {
    auto meta = BeginEmClassMeta<Default>("TwEmTargetPreviewSettingDefault");
    meta.AddField(Row<&Default::GetIpAddress, &Default::SetIpAddress>("IpAddress", kStored));
    AddBases(meta, {Base::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(ClassAttr::FixedText("Default"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 20, 100, "Default"));
    meta.Register();
}

void RegisterMetaTwEmTargetPreviewSettingFolder() {
    RegisterListedOnly<TwEmTargetPreviewSettingFolder>("TwEmTargetPreviewSettingFolder", 21,
                                                       "TargetPreviewSettingFolder");
}

void RegisterMetaTwEmTargetPreviewSettingMap() {
    using C = TwEmTargetPreviewSettingMap;
    auto meta = BeginEmClassMeta<C>("TwEmTargetPreviewSettingMap");
    // Computed from the target configuration on every read.
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetTargetConfigType>("TargetConfigType"));
    // The references live in other files: only the ids beside them are stored, and the relink sets
    // the references again after loading.
    meta.AddField(Row<&C::GetTargetConfig, &C::SetTargetConfig>("TargetConfig", kUnstored));
    meta.AddField(
        Row<&C::GetTargetConfigUniqId, &C::SetTargetConfigUniqId>("TargetConfigUniqId", kStoredAlways));
    meta.AddField(Row<&C::GetPreviewSettings, &C::SetPreviewSettings>("PreviewSettings", kUnstored));
    meta.AddField(Row<&C::GetPreviewSettingsUniqId, &C::SetPreviewSettingsUniqId>("PreviewSettingsUniqId",
                                                                                  kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 23, 100, "TargetPreviewSettingMap"));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(kRebuildAllAndWaveforms));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(kRebuildAllAndWaveforms));
    meta.Register();
}

void RegisterMetaTwEmTargetPreviewSettingMapFolder() {
    RegisterListedOnly<TwEmTargetPreviewSettingMapFolder>("TwEmTargetPreviewSettingMapFolder", 24,
                                                          "TargetPreviewSettingMapFolder");
}

void RegisterMetaTwEmTargetPreviewSettingAndroid() {
    RegisterPlatformSetting<TwEmTargetPreviewSettingAndroid>("TwEmTargetPreviewSettingAndroid", "Android",
                                                             18);
}
void RegisterMetaTwEmTargetPreviewSettingiPhone() {
    RegisterPlatformSetting<TwEmTargetPreviewSettingiPhone>("TwEmTargetPreviewSettingiPhone", "iPhone", 22);
}
void RegisterMetaTwEmTargetPreviewSettingPc() {
    RegisterInteriorSetting<TwEmTargetPreviewSettingPc>("TwEmTargetPreviewSettingPc", "PC", 25);
}
void RegisterMetaTwEmTargetPreviewSettingPs4() {
    RegisterPlatformSetting<TwEmTargetPreviewSettingPs4>("TwEmTargetPreviewSettingPs4", "PS4/PS5", 26);
}
void RegisterMetaTwEmTargetPreviewSettingPublic() {
    RegisterInteriorSetting<TwEmTargetPreviewSettingPublic>("TwEmTargetPreviewSettingPublic", "Public", 27);
}
void RegisterMetaTwEmTargetPreviewSettingSwitch() {
    RegisterPlatformSetting<TwEmTargetPreviewSettingSwitch>("TwEmTargetPreviewSettingSwitch", "Switch", 28);
}
void RegisterMetaTwEmTargetPreviewSettingWebGl() {
    RegisterPlatformSetting<TwEmTargetPreviewSettingWebGl>("TwEmTargetPreviewSettingWebGl", "Web GL", 29);
}
void RegisterMetaTwEmTargetPreviewSettingXboxOne() {
    RegisterPlatformSetting<TwEmTargetPreviewSettingXboxOne>("TwEmTargetPreviewSettingXboxOne",
                                                             "Xbox One/Series", 30);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
