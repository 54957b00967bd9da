#include "object_model/classes/soundprograms/TwEmSoundProgramKeyGroup.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/fields/common/CategorizedFieldRow.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/soundprograms/SoundProgramMetas.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmSoundProgramKeyGroup;

constexpr int32_t kVolumeCategory = 24;
constexpr int32_t kKeyGroupCategory = 59;

// The editor presets the rows name.
constexpr int32_t kToolPath = 5;
constexpr int32_t kEnum = 15;
constexpr int32_t kInt0To127 = 27;
constexpr int32_t kFloat0To1 = 35;
constexpr int32_t kFloat0To2 = 38;
constexpr int32_t kTimeMs60000 = 84;
constexpr int32_t kVolume0To5 = 90;

// A stored row left out of files while it equals the new key group's value, shown under its category.
template <auto Getter, auto Setter>
Field Stored(const ClassMetaBuilder& meta, const char* key, const CategorizedFieldRow& row) {
    return make_accessor_field<Getter, Setter>(key, true, true, CategorizedDisplay(meta, row));
}

}  // namespace

void RegisterMetaTwEmSoundProgramKeyGroup() {
    auto meta = BeginEmClassMetaPlainContext<C>();
    const ClassMetaBuilder& m = meta;
    meta.AddField(make_accessor_field<&C::GetGroupNumber, &C::SetGroupNumber>("GroupNumber", true, true, {}));
    meta.AddField(Stored<&C::GetMinNoteNumber, &C::SetMinNoteNumber>(
        m, "MinNoteNumber",
        {kKeyGroupCategory, 80, 70, kInt0To127, "Min Note Number", "Minimum Note Number"}));
    meta.AddField(Stored<&C::GetMaxNoteNumber, &C::SetMaxNoteNumber>(
        m, "MaxNoteNumber", {kKeyGroupCategory, 81, 70, kInt0To127, "Max Note Number", "Max Note Number"}));
    meta.AddField(Stored<&C::GetCentralNoteNumber, &C::SetCentralNoteNumber>(
        m, "CentralNoteNumber",
        {kKeyGroupCategory, 82, 70, kInt0To127, "Central Note Number", "Central Note Number"}));
    // One waveform, although the stored key is plural.
    meta.AddField(make_accessor_field<&C::GetRefWaveform, &C::SetRefWaveform>("RefWaveforms", true, {}));
    // Written even at 1.0, so that a file states the volume it was made with.
    meta.AddField(make_accessor_field<&C::GetVolume, &C::SetVolume>(
        "Volume", true, false,
        CategorizedDisplay(
            m,
            {kVolumeCategory, 2000, 64, kVolume0To5, "Volume",
             "Set Playback volume. The actual volume is the result of the multiplication of the volumes of "
             "the Waveform, Track and Cue. (0.00 - 5.00)"})));
    meta.AddField(make_accessor_field_getter<&C::GetEgEnableFlag>("EgEnableFlag"));
    meta.AddField(Stored<&C::GetEgAttackTimeMs, &C::SetEgAttackTimeMs>(
        m, "EgAttackTimeMs",
        {kVolumeCategory, 2102, 100, kTimeMs60000, "EG Attack", "EG Attack (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetEgHoldTimeMs, &C::SetEgHoldTimeMs>(
        m, "EgHoldTimeMs",
        {kVolumeCategory, 2104, 100, kTimeMs60000, "EG Hold", "EG Hold (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetEgDecayTimeMs, &C::SetEgDecayTimeMs>(
        m, "EgDecayTimeMs",
        {kVolumeCategory, 2105, 100, kTimeMs60000, "EG Decay", "EG Decay (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetEgSustainLevel, &C::SetEgSustainLevel>(
        m, "EgSustainLevel",
        {kVolumeCategory, 2107, 100, kFloat0To1, "EG Sustain", "EG Sustain (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetEgReleaseTimeMs, &C::SetEgReleaseTimeMs>(
        m, "EgReleaseTimeMs",
        {kVolumeCategory, 2108, 100, kTimeMs60000, "EG Release", "EG Release (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetEgAttackCurveType, &C::SetEgAttackCurveType>(
        m, "EgAttackCurveType",
        {kVolumeCategory, 2111, 100, kEnum, "EG Attack Curve Type", "EG Attack Curve Type"}));
    meta.AddField(Stored<&C::GetEgAttackCurveStrength, &C::SetEgAttackCurveStrength>(
        m, "EgAttackCurveStrength",
        {kVolumeCategory, 2112, 100, kFloat0To2, "EG Attack Curve Strength",
         "EG Attack Curve Strength (0.00 - 2.00)"}));
    meta.AddField(Stored<&C::GetEgDecayCurveType, &C::SetEgDecayCurveType>(
        m, "EgDecayCurveType",
        {kVolumeCategory, 2113, 100, kEnum, "EG Decay Curve Type", "EG Decay Curve Type"}));
    meta.AddField(Stored<&C::GetEgDecayCurveStrength, &C::SetEgDecayCurveStrength>(
        m, "EgDecayCurveStrength",
        {kVolumeCategory, 2114, 100, kFloat0To2, "EG Decay Curve Strength",
         "EG Decay Curve Strength (0.00 - 2.00)"}));
    meta.AddField(Stored<&C::GetEgReleaseCurveType, &C::SetEgReleaseCurveType>(
        m, "EgReleaseCurveType",
        {kVolumeCategory, 2115, 100, kEnum, "EG Release Curve Type", "EG Release Curve Type"}));
    meta.AddField(Stored<&C::GetEgReleaseCurveStrength, &C::SetEgReleaseCurveStrength>(
        m, "EgReleaseCurveStrength",
        {kVolumeCategory, 2116, 100, kFloat0To2, "EG Release Curve Strength",
         "EG Release Curve Strength (0.00 - 2.00)"}));
    // Follows renames of the waveform: computed at every read, never stored.
    meta.AddField(make_accessor_field_getter<&C::GetRefWaveformName>(
        "ReferenceWaveformName",
        CategorizedDisplay(m, {kKeyGroupCategory, 70, 100, kToolPath, "Reference Waveform Name",
                               "The waveform name of the referenced material."})));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Sound Program Key Group"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(m, 209, 100, "Sound Program Key Group"));
    meta.AddClassAttribute(ClassAttr::DragDrop(6));
    meta.AddClassAttribute(ClassAttr::Category(kVolumeCategory));
    meta.AddClassAttribute(ClassAttr::Category(44));
    meta.AddClassAttribute(ClassAttr::Category(kKeyGroupCategory));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
