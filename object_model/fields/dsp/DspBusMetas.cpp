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
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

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
Field ShownSwitch(const ClassMetaBuilder& meta, const char* key, int32_t category, int32_t order,
                  int32_t preset, const char* name) {
    return make_accessor_field<Getter, Setter>(
        key, true, true,
        meta.Attrs()
            .Category(category)
            .Display(order, 130, preset, name, "")
            .With(MixerEffectRows::OfKind(EditType::TwoTextBool, true)));
}

}  // namespace

void RegisterMetaTwEmDspBus() {
    using C = TwEmDspBus;
    auto meta = BeginEmClassMeta<C>("TwEmDspBus");
    meta.AddField(make_accessor_field<&C::GetVolumeEnableFlag, &C::SetVolumeEnableFlag>("VolumeEnableFlag",
                                                                                        true, true, {}));
    meta.AddField(make_accessor_field<&C::GetVolume, &C::SetVolume>(
        "Volume", true, true,
        meta.Attrs().Category(24).Display(1001, 64, 89, "Volume", "Volume (0.00-1.00)")));
    meta.AddField(
        make_accessor_field<&C::GetPanEnableFlag, &C::SetPanEnableFlag>("PanEnableFlag", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetPanAngle, &C::SetPanAngle>(
        "PanAngle", true, true,
        meta.Attrs().Category(27).Display(1201, 100, 105, "Pan Angle",
                                          "Defines the Pan Angle (-180 - 180 [degree])")));
    meta.AddField(make_accessor_field<&C::GetPanDistance, &C::SetPanDistance>(
        "PanDistance", true, true,
        meta.Attrs().Category(27).Display(1204, 100, 35, "Pan Interior Distance",
                                          "Defines the Pan Interior Distance (0.00 - 1.00)")));
    meta.AddField(make_accessor_field<&C::GetPanVolume, &C::SetPanVolume>(
        "PanVolume", true, true,
        meta.Attrs().Category(27).Display(1205, 100, 89, "Pan Volume",
                                          "Pan Volume (L/R/Ls/Rs volume) (0.00-1.00)")));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(make_accessor_field<&C::GetAppliedSnapshot, &C::SetAppliedSnapshot>("AppliedSnapshot", true,
                                                                                      true, {}));
    meta.AddField(make_accessor_field<&C::GetBusConfigType, &C::SetBusConfigType>(
        "BusConfigType", true, true,
        meta.Attrs()
            .Category(17)
            .Display(1207, 130, 15, "Audio Format", "")
            .With(MixerEffectRows::OfKind(EditType::Enumeration, true))));
    meta.AddField(ShownSwitch<&C::GetIsShowDisplay, &C::SetIsShowDisplay>(meta, "IsShowDisplay", 13, 900, 7,
                                                                          "Display in Mixer"));
    meta.AddField(ShownSwitch<&C::GetIsPinned, &C::SetIsPinned>(meta, "IsPinned", 13, 901, 7, "Pinned Bus"));
    meta.AddField(ShownSwitch<&C::GetIsMute, &C::SetIsMute>(meta, "IsMute", 111, 910, 9, "Is Mute"));
    meta.AddField(make_accessor_field<&C::GetIsMuteLock, &C::SetIsMuteLock>("IsMuteLock", true, true, {}));
    meta.AddField(ShownSwitch<&C::GetIsSolo, &C::SetIsSolo>(meta, "IsSolo", 111, 911, 9, "Is Solo"));
    meta.AddField(make_accessor_field<&C::GetIsSoloLock, &C::SetIsSoloLock>("IsSoloLock", true, true, {}));

    AddBases(meta, {TwEmBase::StaticType(), ITwEmColor::StaticType()});
    AddClassCategories(meta, {13, 24, 17, 27, 111});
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
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    // Only a master stores and shows where it outputs; a plain bus carries the members unregistered.
    meta.AddField(make_accessor_field<&C::GetBusOutputType, &C::SetBusOutputType>(
        "BusOutputType", true, true,
        meta.Attrs()
            .Category(17)
            .Display(1206, 130, 15, "Output Destination", "")
            .With(MixerEffectRows::OfKind(EditType::Enumeration, false))));
    meta.AddField(make_accessor_field<&C::GetIsEnableRestrictedOption, &C::SetIsEnableRestrictedOption>(
        "IsEnableRestrictedOption", true, true,
        meta.Attrs().Category(17).Display(1208, 130, 7, "Streaming Restrictions",
                                          "If you are streaming, audio from this bus will not be output.")));
    meta.AddField(make_accessor_field<&C::GetFallbackMasterBus, &C::SetFallbackMasterBus>(
        "FallbackMasterBus", true, true,
        meta.Attrs()
            .Category(17)
            .Display(
                1210, 130, 119, "Fallback Bus",
                "This is only valid when OBA is selected.\nIf the input exceeds the number of channels in "
                "the OBA, the output bus to which it will be sent will be automatically specified.")
            .With(MixerEffectRows::OfKind(EditType::ObjectReference, false))));
    // The preview switches again, edited with the presets of their field types.
    meta.AddField(make_accessor_field<&C::GetIsMute, &C::SetIsMute>(
        "IsMute", true, true, meta.Attrs().Category(111).Display(910, 130, 9, "Is Mute", "")));
    meta.AddField(make_accessor_field<&C::GetIsMuteLock, &C::SetIsMuteLock>("IsMuteLock", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetIsSolo, &C::SetIsSolo>(
        "IsSolo", true, true, meta.Attrs().Category(111).Display(911, 130, 9, "Is Solo", "")));
    meta.AddField(make_accessor_field<&C::GetIsSoloLock, &C::SetIsSoloLock>("IsSoloLock", true, true, {}));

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
    meta.AddField(make_accessor_field<&C::GetBusSend, &C::SetBusSend>("BusSend", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetBusSendType, &C::SetBusSendType>(
        "BusSendType", true, false,
        meta.Attrs().Display(101, 200, 15, "Bus Send Type", "Type of Bus Sending")));
    meta.AddField(make_accessor_field<&C::GetBusSendLevel, &C::SetBusSendLevel>(
        "BusSendLevel", true, false,
        meta.Attrs().Display(102, 200, 35, "Send Level", "Send Level (0.00 - 1.00)")));
    meta.AddField(make_accessor_field<&C::GetBusSendName, &C::SetBusSendName>(
        "BusSendName", true, true,
        meta.Attrs().Display(100, 200, 3, "Send Bus Name", "The name of the bus to output.")));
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
