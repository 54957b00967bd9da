#include "object_model/fields/cues/CueSynthWaveformMetas.h"

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformTrimmer.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmCueSynthWaveform;
using V = TwEmVoiceParam;
using TwAttributes::TwFieldEditorAttribute;
using namespace SequenceRows;

constexpr const char* kProbabilityTip =
    "Probability that the Waveform Region is played (0 - 100 [%]).\n100: always played. 50: played half of "
    "the "
    "time.";
constexpr const char* kPanTypeTip =
    "How the voice that plays the Waveform Region is placed.\n"
    "Pan: by the pan angle.\n"
    "3D Positioning: by the positions of sound source and listener, with distance attenuation.\n"
    "Auto: by 3D positioning when the game gives a sound source position, by pan otherwise.";
constexpr const char* kStopAtLoopEndTip =
    "On a stop request the Waveform Region plays on to the loop end and stops there.\nThe EG release is not "
    "used then.";
constexpr const char* kBusMapTip = "Bus map that lists the names of the sub DSP buses the output is sent to.";
constexpr const char* kUsedLanguageTip =
    "Language from which the waveform is replaced when the data are built.";
constexpr const char* kTrackFilterTip =
    "Track Filter Settings\n"
    "On: the filter settings of the track are used and those of the Waveform Region (band pass, biquad) are "
    "ignored.\n"
    "Off: the filter settings of the Waveform Region are used.";
constexpr const char* kBiquadGainTip =
    "Biquad Gain (0.00 - 5.00)\nUsed only by the Low Shelf, Hi Shelf and Peaking types.";

void AddRegionFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(ShownReadOnly<&C::GetSynthType>(
        m, "SynthType", {102, 60, Preset::None, "Sequence Type", "Type of sequence."}));
    meta.AddField(VolumeField<C>(m, "Volume of Waveform Region (0.00 - 5.00)"));
    meta.AddField(PlaybackProbabilityField<C>(m, kProbabilityTip));
    meta.AddField(Stored<&C::GetPanType, &C::SetPanType>(
        m, "PanType", {InspectorCategory::PanType, 1210, 100, Preset::Enum, "Pan Type", kPanTypeTip}));
    meta.AddField(Stored<&C::GetIgnoreLoop, &C::SetIgnoreLoop>(
        m, "IgnoreLoop",
        {InspectorCategory::WaveformRegion, 1140, 100, Preset::DoOrDoNotDo, "Ignore Loop",
         "Ignore loop settings of the Waveform and play always as OneShot."}));
    meta.AddField(Stored<&C::GetStopAtLoopEnd, &C::SetStopAtLoopEnd>(
        m, "StopAtLoopEnd",
        {InspectorCategory::WaveformRegion, 1141, 100, Preset::DoOrDoNotDo, "Stop at LoopEnd",
         kStopAtLoopEndTip}));
    // References are written even when empty.
    meta.AddField(BusMapField(m, kStoredAlways, kBusMapTip));
    meta.AddField(Row<&C::GetBusSendExUseFlag0, &C::SetBusSendExUseFlag0>(
        "BusSendExUseFlag0", kStored,
        m.Attrs().With(
            new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::TwoTextBool, "", true, false))));
    meta.AddField(Row<&C::GetLinkWaveform, &C::SetLinkWaveform>(
        "LinkWaveform", kStoredAlways,
        m.Attrs().With(
            new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::ObjectReference, "", true, false))));
    meta.AddField(
        Row<&C::GetLinkWaveformPathName, &C::SetLinkWaveformPathName>("LinkWaveformPathName", kStoredAlways));
    meta.AddField(ShownReadOnly<&C::GetDisplayLinkWaveformPath>(
        m, "DisplayLinkWaveformPath",
        {InspectorCategory::Material, 9801, 600, Preset::ToolPath, "Link Material Path",
         "Link Material Path"}));
    meta.AddField(ShownReadOnly<&C::GetWaveformUsedLanguageName>(
        m, "WaveformUsedLanguageName",
        {InspectorCategory::Material, 105, 120, Preset::PopOnly, "Languages(Waveform)", kUsedLanguageTip}));
    meta.AddField(Stored<&C::GetEncodeJob, &C::SetEncodeJob>(
        m, "EncodeJob",
        {InspectorCategory::Material, 9803, 100, Preset::TwEmBaseObject, "EncodeJob",
         "Set the job to run in the encoding process."},
        kStoredAlways));
}

// The sequence values of the bases that a region neither writes nor shows; its user data alone is kept.
void AddUnkeptFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(Stored<&C::GetCueID, &C::SetCueID>(m, "CueID", {101, 60, Preset::None, "", ""}, kUnstored));
    meta.AddField(Stored<&C::GetUserData, &C::SetUserData>(m, "UserData", {111, 121, Preset::None, "", ""}));
    AddUnkeptRegionFields<C>(meta);
}

void AddFilterAndEnvelopeFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(Stored<&V::GetEnableTrackFilterSetting, &V::SetEnableTrackFilterSetting>(
        m, "EnableTrackFilterSetting",
        {InspectorCategory::Filter, 1600, 170, Preset::EnableDisable, "Track Filter Settings",
         kTrackFilterTip}));
    AddShownFilterFields(meta, kBiquadGainTip);
    AddEnvelopeFields<C>(meta);
}

// The region's parameter objects: one of each kind per region, made from the timeline rather than
// from a visible menu entry.
Attribute* ParameterObjectEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text) {
    return TwAttributes::TwCreateAttribute::Limited(child, meta.Context().Tr(text), 1, 1, true, false);
}

}  // namespace

void RegisterMetaTwEmCueSynthWaveform() {
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthWaveform");
    AddRegionFields(meta);
    AddUnkeptFields(meta);
    AddFilterAndEnvelopeFields(meta);
    AddSequenceBases(meta);

    meta.AddClassAttribute(meta.DisplayText("Waveform Region"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 146, 100, "Waveform Region"));
    meta.AddClassAttribute(ClassAttr::DragDrop(22));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynth::StaticType()}));
    meta.AddClassAttribute(
        ParameterObjectEntry(meta, TwEmCueSynthWaveformTrimmer::StaticType(), "Create Trimming Info"));
    meta.AddClassAttribute(
        ParameterObjectEntry(meta, TwEmCueSynthWaveformFade::StaticType(), "Create Fade Info"));
    AddClassCategories(
        meta, {InspectorCategory::WaveformRegion, InspectorCategory::BusSend, InspectorCategory::Material,
               InspectorCategory::PanType, InspectorCategory::Filter, InspectorCategory::Priority,
               InspectorCategory::TimingControl, InspectorCategory::Volume,
               InspectorCategory::SpecialPlayback, InspectorCategory::Build, InspectorCategory::Pitch,
               InspectorCategory::Pan51, InspectorCategory::Mix, InspectorCategory::Positioning3D});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
