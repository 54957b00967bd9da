#include "object_model/fields/targets/TargetConfigMetas.h"

#include <QString>
#include <string>
#include <vector>

#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/targets/TwEmTargetConfigFolder.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"
#include "object_model/fields/targets/TargetConfigSlots.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using B = TwEmTargetConfigBase;
using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

// Codec lists of a platform: the values a filter withdraws (show 0) and offers again (show 1). Each
// field gets filter objects of its own.
struct CodecFilter {
    std::vector<int32_t> hidden;
    std::vector<int32_t> offered;
};

std::vector<Attribute*> FilterAttributes(const CodecFilter& filter) {
    std::vector<Attribute*> attributes;
    if (!filter.hidden.empty()) {
        attributes.push_back(new TwEnumDisplayAttribute(0, filter.hidden));
    }
    if (!filter.offered.empty()) {
        attributes.push_back(new TwEnumDisplayAttribute(1, filter.offered));
    }
    return attributes;
}

// The platform classes' accessors are the base class's virtual ones: a field bound to them reads and
// writes whatever the object's class overrides.
void AddEncodeTypes(ClassMetaBuilder& meta, const CodecFilter& filter) {
    meta.AddField(Row<&B::GetEncodeType, &B::SetEncodeType>("EncodeType", kStored, FilterAttributes(filter)));
    meta.AddField(
        Row<&B::GetEncodeTypeStm, &B::SetEncodeTypeStm>("EncodeTypeStm", kStored, FilterAttributes(filter)));
}

// The eight platform-specific codec slots, all stored; flags[i] says whether slot i is left out at its
// default.
void AddUniqueEncodeTypes(ClassMetaBuilder& meta, const CodecFilter& filter, const FieldFlags (&flags)[8]) {
    for (std::size_t i = 0; i < TargetConfigSlots::kEncodeTypes.size(); ++i) {
        const auto& slot = TargetConfigSlots::kEncodeTypes[i];
        meta.AddField(Row(TargetConfigSlots::EncodeTypeKey(i).c_str(), slot.getter, slot.setter, flags[i],
                          FilterAttributes(filter)));
    }
}

void AddForceResamplingRate(ClassMetaBuilder& meta) {
    meta.AddField(
        Row<&B::GetForceResamplingRate, &B::SetForceResamplingRate>("ForceResamplingRate", kStored));
}

// KlqmxPlaybackRate, ForceResamplingRate, ForceResamplingRateEnableFlag and DownMixMode, without
// attributes, in this order (the mobile targets).
void AddMobileFields(ClassMetaBuilder& meta) {
    meta.AddField(Row<&B::GetKlqmxPlaybackRate, &B::SetKlqmxPlaybackRate>("KlqmxPlaybackRate", kStored));
    AddForceResamplingRate(meta);
    meta.AddField(Row<&B::GetForceResamplingRateEnableFlag, &B::SetForceResamplingRateEnableFlag>(
        "ForceResamplingRateEnableFlag", kStored));
    meta.AddField(Row<&B::GetDownMixMode, &B::SetDownMixMode>("DownMixMode", kStored));
}

// The bases every platform class lists, nearest first, and the class attributes they share: the
// display text (plain), the object display, drag-and-drop kind 1 and the list of target configurations.
void AddPlatformHeader(ClassMetaBuilder& meta, const char* name, Attribute* objectDisplay) {
    AddBases(meta, {B::StaticType(), TwEmWaveformEncodeParamCommon::StaticType(), TwEmBase::StaticType(),
                    ITwEmDefaultDspSetting::StaticType()});
    meta.AddClassAttribute(ClassAttr::FixedText(name));
    meta.AddClassAttribute(objectDisplay);
    meta.AddClassAttribute(ClassAttr::DragDrop(1));
    meta.AddClassAttribute(ClassAttr::ListDisplay({B::StaticType()}));
}

void AddTranslatedPlatformHeader(ClassMetaBuilder& meta, const char* name, int32_t order) {
    AddPlatformHeader(meta, name, ClassAttr::ObjectDisplay(meta, order, 100, name));
}

constexpr FieldFlags kAllOmitted[8] = {kStored, kStored, kStored, kStored,
                                       kStored, kStored, kStored, kStored};
constexpr FieldFlags kNoneOmitted[8] = {kStoredAlways, kStoredAlways, kStoredAlways, kStoredAlways,
                                        kStoredAlways, kStoredAlways, kStoredAlways, kStoredAlways};
// Only the first slot of a Web GL configuration is written at its default.
constexpr FieldFlags kAllButFirstOmitted[8] = {kStoredAlways, kStored, kStored, kStored,
                                               kStored,       kStored, kStored, kStored};

}  // namespace

void RegisterMetaTwEmTargetConfigAndroid() {
    auto meta = BeginEmClassMeta<TwEmTargetConfigAndroid>("TwEmTargetConfigAndroid");
    AddMobileFields(meta);
    AddTranslatedPlatformHeader(meta, "Android", 8);
    meta.Register();
}

void RegisterMetaTwEmTargetConfigiPhone() {
    auto meta = BeginEmClassMeta<TwEmTargetConfigiPhone>("TwEmTargetConfigiPhone");
    AddMobileFields(meta);
    AddTranslatedPlatformHeader(meta, "iPhone", 10);
    meta.Register();
}

void RegisterMetaTwEmTargetConfigMacOSX() {
    auto meta = BeginEmClassMeta<TwEmTargetConfigMacOSX>("TwEmTargetConfigMacOSX");
    AddTranslatedPlatformHeader(meta, "MacOSX", 11);
    meta.Register();
}

void RegisterMetaTwEmTargetConfigPc() {
    auto meta = BeginEmClassMeta<TwEmTargetConfigPc>("TwEmTargetConfigPc");
    AddEncodeTypes(meta, {});
    AddForceResamplingRate(meta);
    AddTranslatedPlatformHeader(meta, "PC", 12);
    meta.Register();
}

void RegisterMetaTwEmTargetConfigWebGl() {
    auto meta = BeginEmClassMeta<TwEmTargetConfigWebGl>("TwEmTargetConfigWebGl");
    // A browser offers no zero-latency streaming; its one codec is AAC.
    meta.AddField(Row<&B::GetStreamType, &B::SetStreamType>(
        "StreamType", kStored,
        meta.Attrs()
            .Category(InspectorCategory::Encode)
            .Display(101, 100, Preset::EnumStreamingType, "Streaming Type",
                     "Type of Streaming, On Memory or Streaming from Media")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::Enumeration, "", false))
            .With(new TwEnumDisplayAttribute(0, {3}))));
    const CodecFilter aacOnly{{1, 2, 3, 4, 5, 6}, {27}};
    AddEncodeTypes(meta, aacOnly);
    AddUniqueEncodeTypes(meta, aacOnly, kAllButFirstOmitted);
    // The platform's name is the same in every interface language.
    AddPlatformHeader(
        meta, "WebGL",
        new TwAttributes::TwObjectDisplayAttribute(16, 100, QStringLiteral("WebGL"), QString()));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Encode));
    meta.Register();
}

void RegisterMetaTwEmTargetConfigPs4() {
    using C = TwEmTargetConfigPs4;
    auto meta = BeginEmClassMeta<C>("TwEmTargetConfigPs4");
    const CodecFilter atrac9{{}, {25}};
    AddEncodeTypes(meta, atrac9);
    AddUniqueEncodeTypes(meta, atrac9, kNoneOmitted);
    AddForceResamplingRate(meta);
    meta.AddField(Row("EnablePersonalOutput", &C::GetEnablePersonalOutput, &C::SetEnablePersonalOutput,
                      kStored,
                      meta.Attrs()
                          .Category(InspectorCategory::ForPlatformSpecific)
                          .Display(1000, 100, Preset::EnableDisable, "Personal Output",
                                   "When enabled, \"Personal Output\" and \"Personal Output Fallback\" "
                                   "will appear on the output bus.")));
    AddTranslatedPlatformHeader(meta, "PS4/PS5", 13);
    meta.Register();
}

void RegisterMetaTwEmTargetConfigSwitch() {
    auto meta = BeginEmClassMeta<TwEmTargetConfigSwitch>("TwEmTargetConfigSwitch");
    const CodecFilter opus{{}, {22}};
    AddEncodeTypes(meta, opus);
    AddUniqueEncodeTypes(meta, opus, kAllOmitted);
    AddForceResamplingRate(meta);
    AddTranslatedPlatformHeader(meta, "Switch", 15);
    meta.Register();
}

void RegisterMetaTwEmTargetConfigXboxOne() {
    using C = TwEmTargetConfigXboxOne;
    auto meta = BeginEmClassMeta<C>("TwEmTargetConfigXboxOne");
    // The class's own flag, which hides the base class's of the same name.
    meta.AddField(Reflection::make_accessor_field_getter("CanDisplay", &C::GetCanDisplay, {}));
    AddEncodeTypes(meta, {});
    AddForceResamplingRate(meta);
    AddTranslatedPlatformHeader(meta, "Xbox One/Series", 17);
    meta.Register();
}

void RegisterMetaTwEmTargetConfigPublic() {
    auto meta = BeginEmClassMeta<TwEmTargetConfigPublic>("TwEmTargetConfigPublic");
    AddEncodeTypes(meta, {});
    meta.AddField(Row<&B::GetKlqmxPlaybackRate, &B::SetKlqmxPlaybackRate>("KlqmxPlaybackRate", kStored));
    AddForceResamplingRate(meta);
    meta.AddField(Row<&B::GetForceResamplingRateEnableFlag, &B::SetForceResamplingRateEnableFlag>(
        "ForceResamplingRateEnableFlag", kStored));
    // Stored, but a public build shows no encryption settings.
    meta.AddField(Stored<&B::GetEncryptionKeyType, &B::SetEncryptionKeyType>(
        meta, "EncryptionKeyType", {10, 223, Preset::None, "", ""}));
    meta.AddField(Stored<&B::GetKeyCode, &B::SetKeyCode>(meta, "KeyCode", {11, 224, Preset::None, "", ""}));
    meta.AddField(Row<&B::GetDownMixMode, &B::SetDownMixMode>("DownMixMode", kStored));
    AddTranslatedPlatformHeader(meta, "Public", 14);
    meta.Register();
}

void RegisterMetaTwEmTargetConfigFolder() {
    using C = TwEmTargetConfigFolder;
    using TwAttributes::TwCreateAttribute;
    auto meta = BeginEmClassMeta<C>("TwEmTargetConfigFolder");
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("TargetConfigs"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 7, 100, "TargetConfigs"));
    meta.AddClassAttribute(ClassAttr::DragDrop(0));
    meta.AddClassAttribute(ClassAttr::ListDisplay({B::StaticType()}));
    const auto entry = [&meta](const TypeKey& child, const char* text) {
        meta.AddClassAttribute(CreateMenu::Entry(meta, child, text));
    };
    entry(TwEmTargetConfigPc::StaticType(), "Create TargetConfig \"PC\"");
    entry(TwEmTargetConfigPs4::StaticType(), "Create TargetConfig \"PS4/PS5\"");
    entry(TwEmTargetConfigXboxOne::StaticType(), "Create TargetConfig \"Xbox One/Series\"");
    entry(TwEmTargetConfigSwitch::StaticType(), "Create TargetConfig \"Switch\"");
    entry(TwEmTargetConfigiPhone::StaticType(), "Create TargetConfig \"iPhone\"");
    entry(TwEmTargetConfigAndroid::StaticType(), "Create TargetConfig \"Android\"");
    // The Web GL codec needs the optional AAC encoder.
    meta.AddClassAttribute(TwCreateAttribute::Feature(TwEmTargetConfigWebGl::StaticType(),
                                                      meta.Context().Tr("Create TargetConfig \"Web GL\""), 1,
                                                      "AacEncoderPlugin", true, true));
    entry(TwEmTargetConfigPublic::StaticType(), "Create TargetConfig \"Public\"");
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
