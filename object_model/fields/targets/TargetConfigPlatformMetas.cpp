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
#include "object_model/fields/cues/CueCreateMenuEntries.h"
#include "object_model/fields/targets/TargetConfigSlots.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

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
    meta.AddField(make_accessor_field<&B::GetEncodeType, &B::SetEncodeType>("EncodeType", true, true,
                                                                            FilterAttributes(filter)));
    meta.AddField(make_accessor_field<&B::GetEncodeTypeStm, &B::SetEncodeTypeStm>("EncodeTypeStm", true, true,
                                                                                  FilterAttributes(filter)));
}

// The eight platform-specific codec slots; omitAtDefault[i] is the omit-if-default flag of slot i.
void AddUniqueEncodeTypes(ClassMetaBuilder& meta, const CodecFilter& filter, const bool (&omitAtDefault)[8]) {
    for (std::size_t i = 0; i < TargetConfigSlots::kEncodeTypes.size(); ++i) {
        const auto& slot = TargetConfigSlots::kEncodeTypes[i];
        meta.AddField(make_accessor_field(TargetConfigSlots::EncodeTypeKey(i).c_str(), slot.getter,
                                          slot.setter, true, omitAtDefault[i], FilterAttributes(filter)));
    }
}

void AddForceResamplingRate(ClassMetaBuilder& meta) {
    meta.AddField(make_accessor_field<&B::GetForceResamplingRate, &B::SetForceResamplingRate>(
        "ForceResamplingRate", true, true, {}));
}

// KlqmxPlaybackRate, ForceResamplingRate, ForceResamplingRateEnableFlag and DownMixMode, without
// attributes, in this order (the mobile targets).
void AddMobileFields(ClassMetaBuilder& meta) {
    meta.AddField(make_accessor_field<&B::GetKlqmxPlaybackRate, &B::SetKlqmxPlaybackRate>("KlqmxPlaybackRate",
                                                                                          true, true, {}));
    AddForceResamplingRate(meta);
    meta.AddField(
        make_accessor_field<&B::GetForceResamplingRateEnableFlag, &B::SetForceResamplingRateEnableFlag>(
            "ForceResamplingRateEnableFlag", true, true, {}));
    meta.AddField(make_accessor_field<&B::GetDownMixMode, &B::SetDownMixMode>("DownMixMode", true, true, {}));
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

constexpr bool kAllOmitted[8] = {true, true, true, true, true, true, true, true};
constexpr bool kNoneOmitted[8] = {false, false, false, false, false, false, false, false};
// Only the first slot of a Web GL configuration is written at its default.
constexpr bool kAllButFirstOmitted[8] = {false, true, true, true, true, true, true, true};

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
    meta.AddField(make_accessor_field<&B::GetStreamType, &B::SetStreamType>(
        "StreamType", true, true,
        meta.Attrs()
            .Category(49)
            .Display(101, 100, 18, "Streaming Type", "Type of Streaming, On Memory or Streaming from Media")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::Enumeration, "", false))
            .With(new TwEnumDisplayAttribute(0, {3}))));
    const CodecFilter aacOnly{{1, 2, 3, 4, 5, 6}, {27}};
    AddEncodeTypes(meta, aacOnly);
    AddUniqueEncodeTypes(meta, aacOnly, kAllButFirstOmitted);
    // The platform's name is the same in every interface language.
    AddPlatformHeader(
        meta, "WebGL",
        new TwAttributes::TwObjectDisplayAttribute(16, 100, QStringLiteral("WebGL"), QString()));
    meta.AddClassAttribute(ClassAttr::Category(49));
    meta.Register();
}

void RegisterMetaTwEmTargetConfigPs4() {
    using C = TwEmTargetConfigPs4;
    auto meta = BeginEmClassMeta<C>("TwEmTargetConfigPs4");
    const CodecFilter atrac9{{}, {25}};
    AddEncodeTypes(meta, atrac9);
    AddUniqueEncodeTypes(meta, atrac9, kNoneOmitted);
    AddForceResamplingRate(meta);
    meta.AddField(make_accessor_field(
        "EnablePersonalOutput", &C::GetEnablePersonalOutput, &C::SetEnablePersonalOutput, true, true,
        meta.Attrs().Category(112).Display(
            1000, 100, 9, "Personal Output",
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
    meta.AddField(make_accessor_field_getter("CanDisplay", &C::GetCanDisplay, {}));
    AddEncodeTypes(meta, {});
    AddForceResamplingRate(meta);
    AddTranslatedPlatformHeader(meta, "Xbox One/Series", 17);
    meta.Register();
}

void RegisterMetaTwEmTargetConfigPublic() {
    auto meta = BeginEmClassMeta<TwEmTargetConfigPublic>("TwEmTargetConfigPublic");
    AddEncodeTypes(meta, {});
    meta.AddField(make_accessor_field<&B::GetKlqmxPlaybackRate, &B::SetKlqmxPlaybackRate>("KlqmxPlaybackRate",
                                                                                          true, true, {}));
    AddForceResamplingRate(meta);
    meta.AddField(
        make_accessor_field<&B::GetForceResamplingRateEnableFlag, &B::SetForceResamplingRateEnableFlag>(
            "ForceResamplingRateEnableFlag", true, true, {}));
    // Stored, but a public build shows no encryption settings.
    meta.AddField(make_accessor_field<&B::GetEncryptionKeyType, &B::SetEncryptionKeyType>(
        "EncryptionKeyType", true, true, meta.Attrs().Display(10, 223, 0, "", "")));
    meta.AddField(make_accessor_field<&B::GetKeyCode, &B::SetKeyCode>(
        "KeyCode", true, true, meta.Attrs().Display(11, 224, 0, "", "")));
    meta.AddField(make_accessor_field<&B::GetDownMixMode, &B::SetDownMixMode>("DownMixMode", true, true, {}));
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
