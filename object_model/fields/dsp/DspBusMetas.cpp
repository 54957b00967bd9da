#include "object_model/fields/dsp/DspBusMetas.h"

#include <utility>
#include <vector>

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/dsp/TwEmDspBusMaster.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/classes/effects/MatrixEffects.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxAmbiplex.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using TwAttributes::TwCreateAttribute;
using EditType = TwAttributes::TwFieldEditorAttribute::EditType;

constexpr const char* kRendererText = "Vesk Sound Renderer(Oskel)";
// Create-menu entries of a bus are offered in the component kinds of this mask.
constexpr int32_t kBusMenuMask = 64;

// The targets on which the renderer's effects exist, in menu order.
std::vector<TypeKey> EffectTargets() {
    return {TwEmTargetConfigAndroid::StaticType(), TwEmTargetConfigiPhone::StaticType(),
            TwEmTargetConfigMacOSX::StaticType(),  TwEmTargetConfigPc::StaticType(),
            TwEmTargetConfigPs4::StaticType(),     TwEmTargetConfigPublic::StaticType(),
            TwEmTargetConfigSwitch::StaticType(),  TwEmTargetConfigWebGl::StaticType(),
            TwEmTargetConfigXboxOne::StaticType()};
}

struct EffectMenuEntry {
    TypeKey (*child)();
    const char* text;
    const char* effectId;  // null: the effect is not a plug-in of the renderer
};

// The effect create menu of every bus, in menu order.
const EffectMenuEntry kEffectMenu[] = {
    {&TwEmDspFxBandpass::StaticType, "Bandpass", nullptr},
    {&TwEmDspFxBiquad::StaticType, "Biquad", nullptr},
    {&TwEmDspFxLimiter::StaticType, "Limiter", "VYRKIT/Limiter"},
    {&TwEmDspFxComp::StaticType, "Compressor", "VYRKIT/Compressor"},
    {&TwEmDspFxDelay::StaticType, "Delay", nullptr},
    {&TwEmDspFxEcho::StaticType, "Echo", nullptr},
    {&TwEmDspFxPitchShifter::StaticType, "PitchShifter", nullptr},
    {&TwEmDspFxReverb::StaticType, "Reverb", nullptr},
    {&TwEmDspFxEQ::StaticType, "3-Bands EQ", nullptr},
    {&TwEmDspFx32BandEQ::StaticType, "32-Bands EQ", "VYRKIT/32BandsEqualizer"},
    {&TwEmDspFxChannelSplitEQ::StaticType, "ChannelSplit EQ", "VYRKIT/ChannelSplitEqualizer"},
    {&TwEmDspFxChorus::StaticType, "Chorus", nullptr},
    {&TwEmDspFxFlanger::StaticType, "Flanger", nullptr},
    {&TwEmDspFxDistortion::StaticType, "Distortion", nullptr},
    {&TwEmDspFxAmplitudeAnalyzer::StaticType, "AmplitudeAnalyzer", nullptr},
    {&TwEmDspFxAmbiplex::StaticType, "Ambiplex", "VYRKIT/Ambiplex"},
    {&TwEmDspFxI3DL2Reverb::StaticType, "I3DL2 Reverb", nullptr},
    {&TwEmDspFxMultiTapDelay::StaticType, "MultiTapDelay", nullptr},
    {&TwEmDspFxMatrix::StaticType, "Matrix", "VYRKIT/Matrix"},
    {&TwEmDspFxMatrix16::StaticType, "Matrix16", "VYRKIT/Matrix16"},
    {&TwEmDspFxPhaser::StaticType, "Phaser", nullptr},
    {&TwEmDspFxBitCrusher::StaticType, "Bit Crusher", nullptr},
    {&TwEmDspFxHeadphoneVirtualSurround::StaticType, "Headphone Virtual Surround", nullptr},
    {&TwEmDspFxIRReverb::StaticType, "IR Reverb", "VYRKIT/IRReverb"},
};

void AddEffectMenu(ClassMetaBuilder& meta) {
    for (const EffectMenuEntry& entry : kEffectMenu) {
        const QString text = meta.Context().Tr(entry.text);
        if (entry.effectId != nullptr) {
            meta.AddClassAttribute(TwCreateAttribute::WithSecondTextFeature(
                entry.child(), text, kRendererText, entry.effectId, kBusMenuMask, EffectTargets()));
        } else {
            meta.AddClassAttribute(TwCreateAttribute::WithSecondText(entry.child(), text, kRendererText,
                                                                     kBusMenuMask, EffectTargets()));
        }
    }
}

// The bus's switches shown as bools: an own two-text editor without texts (the preset's texts are
// shown), multi edit.
template <auto Getter, auto Setter>
Reflection::Field ShownSwitch(const ClassMetaBuilder& meta, const char* key, InspectorCategory category, int32_t order,
                  Preset preset, const char* name) {
    auto attributes = ShownAttributes(meta, {category, order, 130, preset, name, ""});
    attributes.With(MixerEffectRows::OfKind(EditType::TwoTextBool, true));
    return Row<Getter, Setter>(key, kStored, std::move(attributes));
}

}  // namespace

void RegisterMetaTwEmDspBus() {
    using C = TwEmDspBus;
    auto meta = BeginEmClassMeta<C>("TwEmDspBus");
    meta.AddField(Row<&C::GetVolumeEnableFlag, &C::SetVolumeEnableFlag>("VolumeEnableFlag", kStored));
    meta.AddField(Stored<&C::GetVolume, &C::SetVolume>(
        meta, "Volume",
        {InspectorCategory::Volume, 1001, 64, Preset::Volume_0_1, "Volume", "Volume (0.00-1.00)"}));
    meta.AddField(Row<&C::GetPanEnableFlag, &C::SetPanEnableFlag>("PanEnableFlag", kStored));
    meta.AddField(Stored<&C::GetPanAngle, &C::SetPanAngle>(
        meta, "PanAngle",
        {InspectorCategory::Pan51, 1201, 100, Preset::Angle_M180_180, "Pan Angle",
         "Defines the Pan Angle (-180 - 180 [degree])"}));
    meta.AddField(Stored<&C::GetPanDistance, &C::SetPanDistance>(
        meta, "PanDistance",
        {InspectorCategory::Pan51, 1204, 100, Preset::Float_0_1, "Pan Interior Distance",
         "Defines the Pan Interior Distance (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetPanVolume, &C::SetPanVolume>(
        meta, "PanVolume",
        {InspectorCategory::Pan51, 1205, 100, Preset::Volume_0_1, "Pan Volume",
         "Pan Volume (L/R/Ls/Rs volume) (0.00-1.00)"}));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(Row<&C::GetAppliedSnapshot, &C::SetAppliedSnapshot>("AppliedSnapshot", kStored));
    meta.AddField(Row<&C::GetBusConfigType, &C::SetBusConfigType>(
        "BusConfigType", kStored,
        meta.Attrs()
            .Category(InspectorCategory::BusConfiguration)
            .Display(1207, 130, Preset::Enum, "Audio Format", "")
            .With(MixerEffectRows::OfKind(EditType::Enumeration, true))));
    meta.AddField(ShownSwitch<&C::GetIsShowDisplay, &C::SetIsShowDisplay>(
        meta, "IsShowDisplay", InspectorCategory::General, 900, Preset::DoOrDoNotDo, "Display in Mixer"));
    meta.AddField(ShownSwitch<&C::GetIsPinned, &C::SetIsPinned>(meta, "IsPinned", InspectorCategory::General,
                                                                901, Preset::DoOrDoNotDo, "Pinned Bus"));
    meta.AddField(ShownSwitch<&C::GetIsMute, &C::SetIsMute>(meta, "IsMute", InspectorCategory::ForPreview,
                                                            910, Preset::EnableDisable, "Is Mute"));
    meta.AddField(Row<&C::GetIsMuteLock, &C::SetIsMuteLock>("IsMuteLock", kStored));
    meta.AddField(ShownSwitch<&C::GetIsSolo, &C::SetIsSolo>(meta, "IsSolo", InspectorCategory::ForPreview,
                                                            911, Preset::EnableDisable, "Is Solo"));
    meta.AddField(Row<&C::GetIsSoloLock, &C::SetIsSoloLock>("IsSoloLock", kStored));

    AddBases(meta, {TwEmBase::StaticType(), ITwEmColor::StaticType()});
    AddClassCategories(
        meta, {InspectorCategory::General, InspectorCategory::Volume, InspectorCategory::BusConfiguration,
               InspectorCategory::Pan51, InspectorCategory::ForPreview});
    meta.AddClassAttribute(ClassAttr::DragDrop(56));
    meta.AddClassAttribute(TwCreateAttribute::Plain(TwEmDspBusLink::StaticType(),
                                                    meta.Context().Tr("BusSend"), kBusMenuMask, true, true));
    AddEffectMenu(meta);
    meta.AddClassAttribute(
        ClassAttr::LinkedField(256, TwEmDspBusLink::StaticType(), false, {"BusSend"}, 5, 0));
    meta.AddClassAttribute(ClassAttr::LinkedField(256, TwEmDspFxSideChainInput::StaticType(), true,
                                                  {"SideChainInputBus"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(16, TwEmMixerTriskGraph::StaticType(), false, {"Bus"}, 2, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(16, TwEmMixerTriskGraph::StaticType(), false, {"DstBus"}, 2, 0));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.Register();
}

void RegisterMetaTwEmDspBusMaster() {
    using C = TwEmDspBusMaster;
    auto meta = BeginEmClassMeta<C>("TwEmDspBusMaster");
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    // Only a master stores and shows where it outputs; a plain bus carries the members unregistered.
    meta.AddField(Row<&C::GetBusOutputType, &C::SetBusOutputType>(
        "BusOutputType", kStored,
        meta.Attrs()
            .Category(InspectorCategory::BusConfiguration)
            .Display(1206, 130, Preset::Enum, "Output Destination", "")
            .With(MixerEffectRows::OfKind(EditType::Enumeration, false))));
    meta.AddField(Stored<&C::GetIsEnableRestrictedOption, &C::SetIsEnableRestrictedOption>(
        meta, "IsEnableRestrictedOption",
        {InspectorCategory::BusConfiguration, 1208, 130, Preset::DoOrDoNotDo, "Streaming Restrictions",
         "If you are streaming, audio from this bus will not be output."}));
    meta.AddField(Row<&C::GetFallbackMasterBus, &C::SetFallbackMasterBus>(
        "FallbackMasterBus", kStored,
        meta.Attrs()
            .Category(InspectorCategory::BusConfiguration)
            .Display(
                1210, 130, Preset::TwEmBaseObject, "Fallback Bus",
                "This is only valid when OBA is selected.\nIf the input exceeds the number of channels in "
                "the OBA, the output bus to which it will be sent will be automatically specified.")
            .With(MixerEffectRows::OfKind(EditType::ObjectReference, false))));
    // The preview switches again, edited with the presets of their field types.
    meta.AddField(Stored<&C::GetIsMute, &C::SetIsMute>(
        meta, "IsMute", {InspectorCategory::ForPreview, 910, 130, Preset::EnableDisable, "Is Mute", ""}));
    meta.AddField(Row<&C::GetIsMuteLock, &C::SetIsMuteLock>("IsMuteLock", kStored));
    meta.AddField(Stored<&C::GetIsSolo, &C::SetIsSolo>(
        meta, "IsSolo", {InspectorCategory::ForPreview, 911, 130, Preset::EnableDisable, "Is Solo", ""}));
    meta.AddField(Row<&C::GetIsSoloLock, &C::SetIsSoloLock>("IsSoloLock", kStored));

    AddBases(meta, {TwEmDspBus::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType()});
    meta.AddClassAttribute(ClassAttr::DragDrop(57));
    AddEffectMenu(meta);
    meta.AddClassAttribute(ClassAttr::LinkedField(1, C::StaticType(), true, {"FallbackMasterBus"}, 5, 0));
    meta.Register();
}

void RegisterMetaTwEmDspBusLink() {
    using C = TwEmDspBusLink;
    auto meta = BeginEmClassMeta<C>("TwEmDspBusLink");
    RegisterClassEnum<C::enumBusSendType>(meta, {
                                                    {0, "PreVolume", "Pre Fader"},
                                                    {1, "PostVolume", "Post Fader"},
                                                    {2, "PostPan", "PostPan"},
                                                });
    meta.AddField(Row<&C::GetBusSend, &C::SetBusSend>("BusSend", kStored));
    meta.AddField(Stored<&C::GetBusSendType, &C::SetBusSendType>(
        meta, "BusSendType", {101, 200, Preset::Enum, "Bus Send Type", "Type of Bus Sending"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetBusSendLevel, &C::SetBusSendLevel>(
        meta, "BusSendLevel", {102, 200, Preset::Float_0_1, "Send Level", "Send Level (0.00 - 1.00)"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetBusSendName, &C::SetBusSendName>(
        meta, "BusSendName", {100, 200, Preset::PopOnly, "Send Bus Name", "The name of the bus to output."}));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("BusSend"));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(16, TwEmMixerTriskGraph::StaticType(), false, {"BusLink"}, 2, 0));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
