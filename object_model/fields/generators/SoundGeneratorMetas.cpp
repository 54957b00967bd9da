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
    meta.AddField(make_accessor_field_getter<&C::GetSynthType>(
        "SynthType",
        m.Attrs().Category(Categories::Cue).Display(102, 60, 3, "Sequence Type", "Type of sequence.")));
    meta.AddField(make_accessor_field<&C::GetLinkMaterial, &C::SetLinkMaterial>("LinkMaterial", true, {}));
    meta.AddField(make_accessor_field<&C::GetDurationType, &C::SetDurationType>(
        "DurationType", true, true,
        m.Attrs()
            .Category(Categories::Duration)
            .Display(10, 150, 15, "Duration Type", "Duration Type of the sound source.")));
    meta.AddField(make_accessor_field<&C::GetDuration, &C::SetDuration>(
        "Duration", true, true,
        m.Attrs()
            .Category(Categories::Duration)
            .Display(11, 150, 86, "Duration Time", "Duration of the sound source.")));
    meta.AddField(VolumeField<C>(m, "Volume of SoundGenerator Region (0.00 - 5.00)"));
    meta.AddField(PlaybackProbabilityField<C>(m, kPlaybackProbabilityToolTip));
    meta.AddField(BusMapField(m, true, kBusMapToolTip));
    meta.AddField(make_accessor_field<&C::GetCueID, &C::SetCueID>(
        "CueID", false, m.Attrs().Display(101, 120, kNoPreset, "Cue ID", "")));
    // Kept in the file although shown nowhere.
    meta.AddField(make_accessor_field<&C::GetUserData, &C::SetUserData>(
        "UserData", true, true, m.Attrs().Display(111, 121, kNoPreset, "", "")));
    AddUnkeptRegionFields<C>(meta);
    AddEnvelopeFields<C>(meta);

    AddSequenceBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Sound Generator Region"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 110, 100, "Sound Generator Region"));
    meta.AddClassAttribute(ClassAttr::DragDrop(74));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynth::StaticType()}));
    AddClassCategories(
        meta, {Categories::Volume, Categories::BusSend, Categories::SpecialPlayback, Categories::Duration});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
