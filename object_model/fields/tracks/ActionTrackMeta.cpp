#include "object_model/fields/tracks/ActionTrackMeta.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"
#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmCueSynthActionTrack;
using TwAttributes::TwFieldEditorAttribute;

// "None" carries no display text of its own.
constexpr EnumRow kTargetObjectTypeRows[] = {
    {0, "None"},
    {1, "Cue", "Cue"},
    {2, "Track", "Track"},
    {3, "Category", "Category"},
};

constexpr const char* kScopeToolTip =
    "Scope of the ActionTrack function.\nIf set to [All] the ActionTrack function will affect the whole "
    "sound "
    "system. \nIf set to [SoundObject] the ActionTrack function will only affect the current sound object.";
constexpr const char* kConditionToolTip =
    "Matches : The Cue with an exact match between the target object name and the Cue name is the target of "
    "the "
    "action.\nStarts with: The Cue whose target object name matches the beginning of the Cue name becomes "
    "the "
    "target of the action.\nEnds with: The Cue whose target object name matches the end of the Cue name "
    "becomes "
    "the target of the action.";
constexpr const char* kIncludingCueSheetToolTip =
    "Include: The search range for the target object is limited to the cue sheet to which the track "
    "belongs.\nDo no include: Searches all cue sheets.";
constexpr const char* kBeatSyncLabelToolTip =
    "The action is performed based on the beatsync with matching labels. If you cannot find the label you "
    "want to "
    "set, check if the corresponding label is set in the beatsync track.";

}  // namespace

void RegisterMetaTwEmCueSynthActionTrack() {
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthActionTrack");
    RegisterClassEnum<C::TargetObjectType>(kTargetObjectTypeRows, meta.Context());

    // Mask 0: an action track's sequence type is fixed and shown nowhere.
    meta.AddField(make_accessor_field_getter<&TwEmCueSynth::GetSynthType>(
        "SynthType", meta.Attrs().Category(37).Display(102, 60, 0, "Sequence Type", "Type of sequence.")));
    meta.AddField(make_accessor_field<&C::GetTargetObject, &C::SetTargetObject>(
        "TargetObject", true,
        meta.Attrs().With(
            new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::ObjectReference, "", true, false))));
    meta.AddField(make_accessor_field<&TwEmCueSynth::GetScopeType, &TwEmCueSynth::SetScopeType>(
        "ScopeType", true, true,
        meta.Attrs().Category(37).Display(803, 80, 15, "Scope Type", kScopeToolTip)));
    meta.AddField(make_accessor_field<&C::GetTargetObjectType, &C::SetTargetObjectType>(
        "TargetObjectType", true, true,
        meta.Attrs().Category(37).Display(805, 60, 3, "Target Object Type",
                                          "The object type which affects it with a Action Track.")));
    meta.AddField(make_accessor_field(
        "TargetIdentificationCondition", &C::GetTargetIdentificationCondition,
        &C::SetTargetIdentificationCondition, true, true,
        meta.Attrs().Category(37).Display(806, 60, 15, "Target Name Search Condition", kConditionToolTip)));
    meta.AddField(make_accessor_field("TargetIdentificationText", &C::GetTargetIdentificationText,
                                      &C::SetTargetIdentificationText, true, true, {}));
    // Shown and edited in the views, never written: the reference above is what a file keeps.
    meta.AddField(make_accessor_field<&C::GetTargetName, &C::SetTargetName>(
        "TargetName", false,
        meta.Attrs().Category(37).Display(810, 60, 2, "Target Object Name",
                                          "The object which affects it with a Action Track.")));
    meta.AddField(make_accessor_field<&C::GetTargetId, &C::SetTargetId>("TargetId", true, true, {}));
    meta.AddField(make_accessor_field(
        "IncludingCueSheetName", &C::GetIncludingCueSheetName, &C::SetIncludingCueSheetName, true, true,
        meta.Attrs().Category(37).Display(819, 60, 11, "Including CueSheet Name",
                                          kIncludingCueSheetToolTip)));
    meta.AddField(make_accessor_field_getter<&C::GetCueSheetName>(
        "CueSheetName",
        meta.Attrs().Category(37).Display(820, 60, 3, "CueSheet Name",
                                          "Name of the CueSheet the target object belongs to")));
    meta.AddField(make_accessor_field<&C::GetCueSeetNameOfTargetObject, &C::SetCueSeetNameOfTargetObject>(
        "CueSeetNameOfTargetObject", true, true, {}));
    meta.AddField(make_accessor_field_getter<&C::GetCueIdOfTargetObject>(
        "CueIdOfTargetObject", meta.Attrs().Category(37).Display(821, 60, 3, "Cue ID", "Target Cue ID")));
    meta.AddField(make_accessor_field<&C::GetTargetTrackIndex, &C::SetTargetTrackIndex>("TargetTrackIndex",
                                                                                        true, true, {}));
    meta.AddField(make_accessor_field(
        "TargetBeatSyncLabel", &C::GetTargetBeatSyncLabel, &C::SetTargetBeatSyncLabel, true, true,
        meta.Attrs().Category(37).Display(822, 60, 145, "Target BeatSyncLabel", kBeatSyncLabelToolTip)));

    // The direct base first, then up the chain; the category holder and the timeline interface that the
    // cue synth lists are left out.
    AddBases(
        meta,
        {TwEmCueSynthActionTrackBase::StaticType(), TwEmCueSynth::StaticType(), TwEmVoiceParam::StaticType(),
         TwEmBase::StaticType(), ITwEmBusMapReferenceObject::StaticType(), ITwEmTom::StaticType(),
         ITwEmColor::StaticType(), ITwEmOmitable::StaticType(), ITwEmLinkObjectState::StaticType()});
    AddShownClassAttributes(meta, "Action Track", 116, "Action Track", 16);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmActionBase::StaticType()}));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmActionStart::StaticType(), "Create Start Action"));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmActionStop::StaticType(), "Create Stop Action"));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmActionPause::StaticType(), "Create Pause Action"));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmActionResume::StaticType(), "Create Resume Action"));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmActionMute::StaticType(), "Create Mute Action"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmActionPlaybackParam::StaticType(), "Create Playback Parameter Action"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmActionSetSelectorLabel::StaticType(), "Create Set SelectorLabel Action"));
    meta.AddClassAttribute(CreateMenu::Entry(meta, TwEmActionNextDestinationBlock::StaticType(),
                                             "Create Set Destination Block Action"));
    meta.AddClassAttribute(ClassAttr::LinkedField(32, TwEmTrackTransitionPattern::StaticType(), false,
                                                  {"SourceTrack", "DestinationTrack"}, 3, 0));
    AddClassCategories(meta, {37});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
