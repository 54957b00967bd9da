#include "object_model/fields/cues/SubSynthMetas.h"

#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthPlayerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using namespace SequenceRows;

using TwAttributes::TwCreateAttribute;

constexpr const char* kPlaybackProbabilityToolTip =
    "Playback Probability 100:Play always. 50:Play at half probability. (0 - 100 [%])";
constexpr const char* kComboIntervalToolTip =
    "A play request within this interval advances the track index of a \"Combo Sequential\" Cue; a later "
    "request sets it back to 0. (0 - 100000 [msec])";
constexpr const char* kComboLoopBackToolTip =
    "Number of tracks by which a \"Combo Sequential\" Cue goes back after its last track. (0 - 65535)";
constexpr const char* kRandomNoRepeatingToolTip =
    "Number of most recently played tracks that a random drawing leaves out.\nExample: with 3 and the "
    "recent tracks [2, 4, 7, 3], the tracks 4, 7 and 3 are left out of the next drawing.";

// The create entries of a sub-sequence: component mask 1 for tracks, 10 for action tracks.
Attribute* CreateEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text, int32_t mask) {
    return TwCreateAttribute::Plain(child, meta.Context().Tr(text), mask, true, true);
}

}  // namespace

void RegisterMetaTwEmCueSynthSubSynth() {
    using C = TwEmCueSynthSubSynth;
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthSubSynth");
    const ClassMetaBuilder& m = meta;

    // The id is kept by the object itself; its setter also refreshes the preview name below.
    meta.AddField(Row<&C::GetEmUniqId, &C::SetEmUniqId>("EmUniqId", kUnstored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetPreviewCueName>("PreviewCueName", {}));
    meta.AddField(VolumeField<C>(m, "Volume of SubSequence (0.00 - 5.00)"));
    meta.AddField(PlaybackProbabilityField<C>(m, kPlaybackProbabilityToolTip));
    meta.AddField(BusMapField(m, kUnstored, ""));
    meta.AddField(Row<&C::GetBusSendExUseFlag0, &C::SetBusSendExUseFlag0>("BusSendExUseFlag0", kStored));
    AddStoredTimebaseFields(meta);
    meta.AddField(
        Stored<&C::GetCueID, &C::SetCueID>(m, "CueID", {101, 120, Preset::None, "Cue ID", ""}, kUnstored));
    meta.AddField(Unshown<&C::GetUserData, &C::SetUserData>(m, "UserData", 111, 121));
    meta.AddField(Unshown<&C::GetPlaybackRatio, &C::SetPlaybackRatio>(m, "PlaybackRatio", 127, 72));
    meta.AddField(Unshown<&C::GetCategoryObjects, &C::SetCategoryObjects>(m, "CategoryObjects", 102, 120));
    meta.AddField(Unshown<&C::GetTrackType, &C::SetTrackType>(m, "TrackType", 1120, 120));
    meta.AddField(Unshown<&C::GetLanguageName, &C::SetLanguageName>(m, "LanguageName", 104, 120));
    AddUnshownVoicePriorityFields<C>(meta);
    meta.AddField(Bare<&C::GetEnableTrackFilterSetting, &C::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", kUnstoredOmitAtDefault));
    // A sub-sequence has no filter of its own: the frequency is its own 0.
    AddUnkeptFilterFields<C>(meta);
    meta.AddField(Unshown<&C::GetFixedAngleZeroWithinMinDistance, &C::SetFixedAngleZeroWithinMinDistance>(
        m, "FixedAngleZeroWithinMinDistance", 1230, 150));
    meta.AddField(Unshown<&C::GetRandomWeight, &C::SetRandomWeight>(m, "RandomWeight", 1100, 70));
    meta.AddField(Unshown<&C::GetSelectorLabel, &C::SetSelectorLabel>(m, "SelectorLabel", 1103, 70));
    AddUnshownPlaybackModeFields<C>(meta);
    AddUnshownProhibitionTimeField<C>(meta);
    AddShownComboFields(meta, kComboIntervalToolTip, kComboLoopBackToolTip);
    AddNoRepeatCountField(meta, kRandomNoRepeatingToolTip);

    // The category holder and the timeline interface of the chain are not named.
    AddSequenceBases(meta);
    meta.AddBase(ITwEmTimebaseParam::StaticType());
    meta.AddClassAttribute(meta.DisplayText("SubSequence"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 111, 100, "SubSequence"));
    meta.AddClassAttribute(ClassAttr::DragDrop(14));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynth::StaticType()}));
    meta.AddClassAttribute(CreateEntry(m, TwEmCueSynthTrack::StaticType(), "Create Track", 1));
    meta.AddClassAttribute(CreateEntry(m, TwEmCueSynthActionTrack::StaticType(), "Create Action Track", 10));
    meta.AddClassAttribute(
        CreateEntry(m, TwEmCueSynthPlayerActionTrack::StaticType(), "Create Player Action Track", 10));
    meta.AddClassAttribute(
        CreateEntry(m, TwEmCueSynthSelectorActionTrack::StaticType(), "Create Selector Action Track", 10));
    meta.AddClassAttribute(
        CreateEntry(m, TwEmCueSynthMixerActionTrack::StaticType(), "Create Mixer Action Track", 10));
    // Offered only while the haptics component is usable.
    meta.AddClassAttribute(TwCreateAttribute::Feature(TwEmCueSynthQuarnActionTrack::StaticType(),
                                                      m.Context().Tr("Create Quarn Track"), 10, "VyrQuarn",
                                                      true, true));
    meta.AddClassAttribute(CreateEntry(m, TwEmEventBase::StaticType(), "Create Marker...", 24));
    meta.AddClassAttribute(TwCreateAttribute::Parameter(TwEmTrisk::StaticType(),
                                                        m.Context().Tr("Create TRISK..."), 1, 1, true, true));
    AddClassCategories(
        meta, {InspectorCategory::Cue, InspectorCategory::BusSend, InspectorCategory::SelectorLabel,
               InspectorCategory::TimingControl, InspectorCategory::Volume, InspectorCategory::Pitch,
               InspectorCategory::Pan51, InspectorCategory::Mix, InspectorCategory::SpecialPlayback});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
