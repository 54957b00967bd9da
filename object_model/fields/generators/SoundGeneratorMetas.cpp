#include "object_model/fields/generators/SoundGeneratorMetas.h"

#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/generators/TwEmCueSynthSoundGenerator.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using namespace SequenceRows;

using C = TwEmCueSynthSoundGenerator;

constexpr EnumRow kDurationTypeRows[] = {
    {0, "Infinity", "Infinity"},
    {1, "DesignatedDuration", "Designated duration"},
};

constexpr const char* kPlaybackProbabilityToolTip =
    "Playback Probability 100:Play always. 50:Play at half probability. (0 - 100 [%])";
constexpr const char* kBusMapToolTip = "BusMap holding the names of the DSP sub-buses the output is sent to";

}  // namespace

void RegisterMetaTwEmCueSynthSoundGenerator() {
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthSoundGenerator");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::DrationType>(kDurationTypeRows, m.Context());

    // The region reports its own kind whatever the inherited setter stored.
    meta.AddField(ShownReadOnly<&C::GetSynthType>(
        m, "SynthType",
        {InspectorCategory::Cue, 102, 60, Preset::PopOnly, "Sequence Type", "Type of sequence."}));
    meta.AddField(Row<&C::GetLinkMaterial, &C::SetLinkMaterial>("LinkMaterial", kStoredAlways));
    meta.AddField(Stored<&C::GetDurationType, &C::SetDurationType>(
        m, "DurationType",
        {InspectorCategory::Duration, 10, 150, Preset::Enum, "Duration Type",
         "Duration Type of the sound source."}));
    meta.AddField(
        Stored<&C::GetDuration, &C::SetDuration>(m, "Duration",
                                                 {InspectorCategory::Duration, 11, 150, Preset::TimeMs3600000,
                                                  "Duration Time", "Duration of the sound source."}));
    meta.AddField(VolumeField<C>(m, "Volume of SoundGenerator Region (0.00 - 5.00)"));
    meta.AddField(PlaybackProbabilityField<C>(m, kPlaybackProbabilityToolTip));
    meta.AddField(BusMapField(m, kStoredAlways, kBusMapToolTip));
    meta.AddField(
        Stored<&C::GetCueID, &C::SetCueID>(m, "CueID", {101, 120, Preset::None, "Cue ID", ""}, kUnstored));
    // Kept in the file although shown nowhere.
    meta.AddField(Stored<&C::GetUserData, &C::SetUserData>(m, "UserData", {111, 121, Preset::None, "", ""}));
    AddUnkeptRegionFields<C>(meta);
    AddEnvelopeFields<C>(meta);

    AddSequenceBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Sound Generator Region"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 110, 100, "Sound Generator Region"));
    meta.AddClassAttribute(ClassAttr::DragDrop(74));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynth::StaticType()}));
    AddClassCategories(meta, {InspectorCategory::Volume, InspectorCategory::BusSend,
                              InspectorCategory::SpecialPlayback, InspectorCategory::Duration});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
