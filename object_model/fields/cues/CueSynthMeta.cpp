#include "object_model/fields/cues/CueSynthMeta.h"

#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmCueSynth;

// Everything past the eight sequence types is a kind of element the user never picks as a type.
constexpr EnumRow kSynthTypeRows[] = {
    {0, "SynthPolyphonic", "Polyphonic"},
    {1, "SynthSequential", "Sequential"},
    {2, "SynthShuffle", "Shuffle"},
    {3, "SynthRandom", "Random"},
    {4, "SynthRandomNoRepeat", "Random No Repeat"},
    {5, "SynthSwitch", "Switch"},
    {6, "ComboSequential", "Combo Sequential"},
    {7, "TrackTransition", "Track Transition by Selector"},
    {8, "MIDI", "MIDI Cue", kHidden},
    {9, "_SynthSymbol", nullptr, kHidden},
    {10, "Waveform", "Waveform Region", kHidden},
    {11, "SoundGenerator", "Sound Generator Region", kHidden},
    {12, "SynthLink", "Cue Link", kHidden},
    {13, "ExternalSynthLink", "External Link Cue", kHidden},
    {14, "Track", "Track", kHidden},
    {15, "ActionTrack", "Action Track", kHidden},
    {16, "PlayerActionTrack", "Player Action Track", kHidden},
    {19, "MusicTransition", nullptr, kHidden},
    {20, "HapticActionTrack", "Quarn Action Track", kHidden},
    {21, "InstrumentPluginTrack", "Instrument Plugin Track", kHidden},
    {22, "MIDITrack", "MIDI Track", kHidden},
    {25, "None", "None", kHidden},
};

// The two playback modes read the same in every interface language.
constexpr EnumRow kPlaybackModeRows[] = {
    {0, "Normal", "Normal", kUntranslated},
    {1, "PlayList", "PlayList", kUntranslated},
};

constexpr EnumRow kPriorityTypeRows[] = {
    {0, "LastPriority", "Last Priority"},
    {1, "FirstPriority", "First Priority"},
};

constexpr EnumRow kVoiceBehaviorModeRows[] = {
    {0, "Off", "Normal"},
    {1, "VoiceStop", "Voice Stop (at volume 0)"},
    {2, "VoiceVirtual", "Virtual Voice (Stop at vol:0, Playback at current position)"},
    {3, "VoiceVirtualResume", "Virtual Voice Pause (Pause at vol:0, Playback from stop position)"},
    {4, "VoiceVirtualRetrigger", "Virtual Voice Retrigger (Stop at vol:0, Playback from beginning)"},
};

constexpr EnumRow kTrackTypeRows[] = {
    {0, "Always", "Playback Always"},
    {1, "Transition", "Playback transition"},
    {2, "FirstAfterTransition", "Playback on the first transition"},
};

constexpr const char* kSynthTypeToolTip =
    "Sequence type of \"Cue\" or \"Sub-Sequence\".\n"
    "\"Polyphonic\": Playback all tracks at the same time.\n"
    "\"Sequential\": Playback a track in order.\n"
    "\"Shuffle\": Shuffle an order of tracks and playback a track in the shuffled order.\n"
    "\"Random\": Playback a track randomly chosen.\n"
    "\"Random no-repeat\": Playback a track randomly chosen, but a same track is not chosen twice in a row.\n"
    "\"Switch\": Playback a track which are determined by \"Game variable\" or \"Selector Label\".\n"
    "\"Combo Sequential\": Playback the first track. Then if playback within \"combo time\", playback the "
    "next "
    "track.\n"
    "\"Track Transition by Selector\": Playback a track determined by \"Selector Label\". You can change the "
    "\"Selector Label\" during playing.";

}  // namespace

void RegisterMetaTwEmCueSynth() {
    auto meta = BeginEmClassMeta<C>("TwEmCueSynth");
    const MetaContext& context = meta.Context();
    RegisterClassEnum<C::SynthType>(kSynthTypeRows, context);
    RegisterClassEnum<C::PlaybackMode>(kPlaybackModeRows, context);
    RegisterClassEnum<C::PriorityType>(kPriorityTypeRows, context);
    RegisterClassEnum<C::VoiceBehaviorMode>(kVoiceBehaviorModeRows, context);
    RegisterClassEnum<C::TrackType>(kTrackTypeRows, context);

    meta.AddField(Stored<&C::GetCueID, &C::SetCueID>(
        meta, "CueID",
        {InspectorCategory::ID, 101, 120, Preset::CueId, "Cue ID",
         "Cue ID to be passed by the programmer when calling vyrVeskExPlayer_SetCueId (0 - 2147483646)"},
        kStoredAlways));
    meta.AddField(Row<&C::GetSynthEndEnableFlag, &C::SetSynthEndEnableFlag>("SynthEndEnableFlag",
                                                                            kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetSynthEndTime, &C::SetSynthEndTime>("SynthEndTime", kUnstoredOmitAtDefault));
    meta.AddField(ShownReadOnly<&C::GetSequenceDuration>(
        meta, "SequenceDuration",
        {InspectorCategory::Duration, 102, 120, Preset::NumericPopOnly, "Sequence Duration",
         "Sequence Duration [msec] (if -1, this is an infinite loop). This is an approximate "
         "duration which does not take the effect of random and pitch into account."}));
    meta.AddField(Stored<&C::GetSynthType, &C::SetSynthType>(
        meta, "SynthType",
        {InspectorCategory::Cue, 103, 100, Preset::Enum, "Sequence Type", kSynthTypeToolTip}, kStoredAlways));
    meta.AddField(Stored<&C::GetPlaybackMode, &C::SetPlaybackMode>(
        meta, "PlaybackMode",
        {InspectorCategory::Cue, 109, 121, Preset::Enum, "Playback Mode",
         "Playback Mode of Cue Normal:NormalPlayback "
         "PlayList:PlayListPlayback (keep repeating the playback)"}));
    meta.AddField(Stored<&C::GetIgnoreVeskExPlayer, &C::SetIgnoreVeskExPlayer>(
        meta, "IgnoreVeskExPlayer",
        {InspectorCategory::Cue, 110, 121, Preset::YesNo, "Ignore VeskExPlayer",
         "Ignore parameters of VeskExPlayer when playing. (Prioritize data "
         "settings)"}));
    meta.AddField(Stored<&C::GetUserData, &C::SetUserData>(
        meta, "UserData",
        {InspectorCategory::Cue, 111, 121, Preset::String_C, "User Data",
         "It is a string that can be entered freely. User data you can get by the program."}));
    meta.AddField(Stored<&TwEmCategoryHolder::GetCategoryObjects, &TwEmCategoryHolder::SetCategoryObjects>(
        meta, "CategoryObjects",
        {InspectorCategory::Cue, 102, 120, Preset::Category, "Category", "Category of Cue"}, kUnstored));
    meta.AddField(Stored<&C::GetDelayTimeMS, &C::SetDelayTimeMS>(
        meta, "DelayTimeMS",
        {InspectorCategory::TimingControl, 101, 120, Preset::TimeMicroMs3600000, "Start Time",
         "Start Time (0 - 3600000 [msec])"}));
    meta.AddField(ShownReadOnly<&C::GetRegisterdEncodedFileSize>(
        meta, "RegisterdEncodedFileSize",
        {InspectorCategory::Build, 103, 124, Preset::PopThousandsSeparatorOnly, "Encoded File Size",
         "Encoded File Size in Sequence\nIt will be 0 if one does not exist, such "
         "as the waveform Cuelink."}));
    meta.AddField(Row<&C::GetPlaybackLimitEnableFlag, &C::SetPlaybackLimitEnableFlag>(
        "PlaybackLimitEnableFlag", kUnstoredOmitAtDefault));
    meta.AddField(
        Row<&C::GetPlaybackLimits, &C::SetPlaybackLimits>("PlaybackLimits", kUnstoredOmitAtDefault));
    meta.AddField(
        Row<&C::GetCuePriorityType, &C::SetCuePriorityType>("CuePriorityType", kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetCuePriority, &C::SetCuePriority>("CuePriority", kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetCategoryPriorityType, &C::SetCategoryPriorityType>("CategoryPriorityType",
                                                                                kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetSilentMode, &C::SetSilentMode>("SilentMode", kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetPlaybackRatio, &C::SetPlaybackRatio>(
        meta, "PlaybackRatio",
        {InspectorCategory::Cue, 127, 72, Preset::Float_0_2PlaybackRatio, "Playback Rate",
         "Playback Rate: specifies the speed at which the sequences is "
         "played back (for example, if the rate is "
         "2.0 it will be played twice faster and if it is 0.5 it will be "
         "played twice slower). The pitch is not "
         "changed. (0.0 - 2.0)"}));
    meta.AddField(Row<&C::GetComboInterval, &C::SetComboInterval>("ComboInterval", kStored));
    meta.AddField(Row<&C::GetComboLoopBack, &C::SetComboLoopBack>("ComboLoopBack", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetIsBlockUseCue>("IsBlockUseCue"));
    // The timeline's view state: kept while the tool runs, never written.
    meta.AddField(Row<&C::GetTimeLineHScrollPosition, &C::SetTimeLineHScrollPosition>(
        "TimeLineHScrollPosition", kUnstored));
    meta.AddField(
        Row<&C::GetTimeLineVScrollValue, &C::SetTimeLineVScrollValue>("TimeLineVScrollValue", kUnstored));
    meta.AddField(Row<&C::GetExpansion, &C::SetExpansion>("Expansion", kUnstored));
    meta.AddField(Row<&C::GetTrackHeightId, &C::SetTrackHeightId>("TrackHeightId", kUnstored));
    meta.AddField(Stored<&C::GetTrackType, &C::SetTrackType>(
        meta, "TrackType",
        {InspectorCategory::Block, 20, 120, Preset::Enum, "Block Transition Playback Type",
         "Always Playing: performs normal track playback.\nTransition "
         "Playback: only plays when transitioning to "
         "other blocks.First playback after transition: only plays the "
         "first time after the transition."}));
    meta.AddField(Row("Omit", &ITwEmOmitable::GetOmit, &ITwEmOmitable::SetOmit, kStored,
                      meta.Attrs()
                          .Category(InspectorCategory::Build)
                          .Display(1, 120, Preset::IncludeDoNotInclude, "Not include in build",
                                   "When set to True, Not include in build.")));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetIsSelectorLabelEnabled>("IsSelectorLabelEnabled"));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetPreviewCueName>("PreviewCueName"));
    meta.AddField(Row<&C::GetScopeType, &C::SetScopeType>("ScopeType", kStored));
    meta.AddField(Row<&ITwEmTimelineParam::GetIsExpandSubTrack, &ITwEmTimelineParam::SetIsExpandSubTrack>(
        "IsExpandSubTrack", kStored));
    meta.AddField(Row<&ITwEmTimelineParam::GetEnableSubTrack, &ITwEmTimelineParam::SetEnableSubTrack>(
        "EnableSubTrack", kStored));
    meta.AddField(Row<&ITwEmTimelineParam::GetHeight, &ITwEmTimelineParam::SetHeight>("Height", kStored));

    // The chain from the top (not the direct base first), then the interfaces.
    AddBases(meta, {TwEmBase::StaticType(), TwEmCategoryHolder::StaticType(), TwEmVoiceParam::StaticType(),
                    ITwEmBusMapReferenceObject::StaticType(), ITwEmTom::StaticType(),
                    ITwEmColor::StaticType(), ITwEmOmitable::StaticType(), ITwEmLinkObjectState::StaticType(),
                    ITwEmTimelineParam::StaticType()});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(256));
    AddClassCategories(meta, {InspectorCategory::Build, InspectorCategory::Duration});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
