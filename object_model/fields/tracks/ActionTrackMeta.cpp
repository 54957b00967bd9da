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
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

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
    meta.AddField(ShownReadOnly<&TwEmCueSynth::GetSynthType>(
        meta, "SynthType",
        {InspectorCategory::Action, 102, 60, Preset::None, "Sequence Type", "Type of sequence."}));
    meta.AddField(Row<&C::GetTargetObject, &C::SetTargetObject>(
        "TargetObject", kStoredAlways,
        meta.Attrs().With(
            new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::ObjectReference, "", true, false))));
    meta.AddField(Stored<&TwEmCueSynth::GetScopeType, &TwEmCueSynth::SetScopeType>(
        meta, "ScopeType", {InspectorCategory::Action, 803, 80, Preset::Enum, "Scope Type", kScopeToolTip}));
    meta.AddField(Stored<&C::GetTargetObjectType, &C::SetTargetObjectType>(
        meta, "TargetObjectType",
        {InspectorCategory::Action, 805, 60, Preset::PopOnly, "Target Object Type",
         "The object type which affects it with a Action Track."}));
    meta.AddField(
        Row("TargetIdentificationCondition", &C::GetTargetIdentificationCondition,
            &C::SetTargetIdentificationCondition, kStored,
            meta.Attrs()
                .Category(InspectorCategory::Action)
                .Display(806, 60, Preset::Enum, "Target Name Search Condition", kConditionToolTip)));
    meta.AddField(Row("TargetIdentificationText", &C::GetTargetIdentificationText,
                      &C::SetTargetIdentificationText, kStored));
    // Shown and edited in the views, never written: the reference above is what a file keeps.
    meta.AddField(Stored<&C::GetTargetName, &C::SetTargetName>(
        meta, "TargetName",
        {InspectorCategory::Action, 810, 60, Preset::String_C, "Target Object Name",
         "The object which affects it with a Action Track."},
        kUnstored));
    meta.AddField(Row<&C::GetTargetId, &C::SetTargetId>("TargetId", kStored));
    meta.AddField(Row("IncludingCueSheetName", &C::GetIncludingCueSheetName, &C::SetIncludingCueSheetName,
                      kStored,
                      meta.Attrs()
                          .Category(InspectorCategory::Action)
                          .Display(819, 60, Preset::IncludeDoNotInclude, "Including CueSheet Name",
                                   kIncludingCueSheetToolTip)));
    meta.AddField(ShownReadOnly<&C::GetCueSheetName>(
        meta, "CueSheetName",
        {InspectorCategory::Action, 820, 60, Preset::PopOnly, "CueSheet Name",
         "Name of the CueSheet the target object belongs to"}));
    meta.AddField(Row<&C::GetCueSeetNameOfTargetObject, &C::SetCueSeetNameOfTargetObject>(
        "CueSeetNameOfTargetObject", kStored));
    meta.AddField(ShownReadOnly<&C::GetCueIdOfTargetObject>(
        meta, "CueIdOfTargetObject",
        {InspectorCategory::Action, 821, 60, Preset::PopOnly, "Cue ID", "Target Cue ID"}));
    meta.AddField(Row<&C::GetTargetTrackIndex, &C::SetTargetTrackIndex>("TargetTrackIndex", kStored));
    meta.AddField(
        Row("TargetBeatSyncLabel", &C::GetTargetBeatSyncLabel, &C::SetTargetBeatSyncLabel, kStored,
            meta.Attrs()
                .Category(InspectorCategory::Action)
                .Display(822, 60, Preset::TwEmBeatSyncLabel, "Target BeatSyncLabel", kBeatSyncLabelToolTip)));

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
    AddClassCategories(meta, {InspectorCategory::Action});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
