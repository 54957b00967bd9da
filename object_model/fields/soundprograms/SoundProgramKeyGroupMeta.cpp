#include "object_model/classes/soundprograms/TwEmSoundProgramKeyGroup.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/soundprograms/SoundProgramMetas.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmSoundProgramKeyGroup;

}  // namespace

void RegisterMetaTwEmSoundProgramKeyGroup() {
    auto meta = BeginEmClassMetaPlainContext<C>();
    const ClassMetaBuilder& m = meta;
    meta.AddField(Row<&C::GetGroupNumber, &C::SetGroupNumber>("GroupNumber", kStored));
    meta.AddField(Stored<&C::GetMinNoteNumber, &C::SetMinNoteNumber>(
        m, "MinNoteNumber",
        {InspectorCategory::SoundProgramKeyGroup, 80, 70, Preset::Int_0_127, "Min Note Number",
         "Minimum Note Number"}));
    meta.AddField(Stored<&C::GetMaxNoteNumber, &C::SetMaxNoteNumber>(
        m, "MaxNoteNumber",
        {InspectorCategory::SoundProgramKeyGroup, 81, 70, Preset::Int_0_127, "Max Note Number",
         "Max Note Number"}));
    meta.AddField(Stored<&C::GetCentralNoteNumber, &C::SetCentralNoteNumber>(
        m, "CentralNoteNumber",
        {InspectorCategory::SoundProgramKeyGroup, 82, 70, Preset::Int_0_127, "Central Note Number",
         "Central Note Number"}));
    // One waveform, although the stored key is plural.
    meta.AddField(Row<&C::GetRefWaveform, &C::SetRefWaveform>("RefWaveforms", kStoredAlways));
    // Written even at 1.0, so that a file states the volume it was made with.
    meta.AddField(Stored<&C::GetVolume, &C::SetVolume>(
        m, "Volume",
        {InspectorCategory::Volume, 2000, 64, Preset::Volume_0_5, "Volume",
         "Set Playback volume. The actual volume is the result of the multiplication of the volumes of "
         "the Waveform, Track and Cue. (0.00 - 5.00)"},
        kStoredAlways));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetEgEnableFlag>("EgEnableFlag"));
    meta.AddField(Stored<&C::GetEgAttackTimeMs, &C::SetEgAttackTimeMs>(
        m, "EgAttackTimeMs",
        {InspectorCategory::Volume, 2102, 100, Preset::TimeMs60000, "EG Attack",
         "EG Attack (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetEgHoldTimeMs, &C::SetEgHoldTimeMs>(
        m, "EgHoldTimeMs",
        {InspectorCategory::Volume, 2104, 100, Preset::TimeMs60000, "EG Hold",
         "EG Hold (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetEgDecayTimeMs, &C::SetEgDecayTimeMs>(
        m, "EgDecayTimeMs",
        {InspectorCategory::Volume, 2105, 100, Preset::TimeMs60000, "EG Decay",
         "EG Decay (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetEgSustainLevel, &C::SetEgSustainLevel>(
        m, "EgSustainLevel",
        {InspectorCategory::Volume, 2107, 100, Preset::Float_0_1, "EG Sustain", "EG Sustain (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetEgReleaseTimeMs, &C::SetEgReleaseTimeMs>(
        m, "EgReleaseTimeMs",
        {InspectorCategory::Volume, 2108, 100, Preset::TimeMs60000, "EG Release",
         "EG Release (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetEgAttackCurveType, &C::SetEgAttackCurveType>(
        m, "EgAttackCurveType",
        {InspectorCategory::Volume, 2111, 100, Preset::Enum, "EG Attack Curve Type",
         "EG Attack Curve Type"}));
    meta.AddField(Stored<&C::GetEgAttackCurveStrength, &C::SetEgAttackCurveStrength>(
        m, "EgAttackCurveStrength",
        {InspectorCategory::Volume, 2112, 100, Preset::Float_0_2PlaybackRatio, "EG Attack Curve Strength",
         "EG Attack Curve Strength (0.00 - 2.00)"}));
    meta.AddField(Stored<&C::GetEgDecayCurveType, &C::SetEgDecayCurveType>(
        m, "EgDecayCurveType",
        {InspectorCategory::Volume, 2113, 100, Preset::Enum, "EG Decay Curve Type", "EG Decay Curve Type"}));
    meta.AddField(Stored<&C::GetEgDecayCurveStrength, &C::SetEgDecayCurveStrength>(
        m, "EgDecayCurveStrength",
        {InspectorCategory::Volume, 2114, 100, Preset::Float_0_2PlaybackRatio, "EG Decay Curve Strength",
         "EG Decay Curve Strength (0.00 - 2.00)"}));
    meta.AddField(Stored<&C::GetEgReleaseCurveType, &C::SetEgReleaseCurveType>(
        m, "EgReleaseCurveType",
        {InspectorCategory::Volume, 2115, 100, Preset::Enum, "EG Release Curve Type",
         "EG Release Curve Type"}));
    meta.AddField(Stored<&C::GetEgReleaseCurveStrength, &C::SetEgReleaseCurveStrength>(
        m, "EgReleaseCurveStrength",
        {InspectorCategory::Volume, 2116, 100, Preset::Float_0_2PlaybackRatio, "EG Release Curve Strength",
         "EG Release Curve Strength (0.00 - 2.00)"}));
    // Follows renames of the waveform: computed at every read, never stored.
    meta.AddField(ShownReadOnly<&C::GetRefWaveformName>(
        m, "ReferenceWaveformName",
        {InspectorCategory::SoundProgramKeyGroup, 70, 100, Preset::ToolPath, "Reference Waveform Name",
         "The waveform name of the referenced material."}));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Sound Program Key Group"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(m, 209, 100, "Sound Program Key Group"));
    meta.AddClassAttribute(ClassAttr::DragDrop(6));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Volume));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Material));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::SoundProgramKeyGroup));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
