#include "object_model/fields/cues/CueSynthMeta.h"

#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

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

    meta.AddField(make_accessor_field<&C::GetCueID, &C::SetCueID>(
        "CueID", true,
        meta.Attrs().Category(20).Display(
            101, 120, 63, "Cue ID",
            "Cue ID to be passed by the programmer when calling vyrVeskExPlayer_SetCueId (0 - 2147483646)")));
    meta.AddField(make_accessor_field<&C::GetSynthEndEnableFlag, &C::SetSynthEndEnableFlag>(
        "SynthEndEnableFlag", false, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetSynthEndTime, &C::SetSynthEndTime>("SynthEndTime", false, true, {}));
    meta.AddField(make_accessor_field_getter<&C::GetSequenceDuration>(
        "SequenceDuration",
        meta.Attrs().Category(46).Display(
            102, 120, 22, "Sequence Duration",
            "Sequence Duration [msec] (if -1, this is an infinite loop). This is an approximate "
            "duration which does not take the effect of random and pitch into account.")));
    meta.AddField(make_accessor_field<&C::GetSynthType, &C::SetSynthType>(
        "SynthType", true,
        meta.Attrs().Category(21).Display(103, 100, 15, "Sequence Type", kSynthTypeToolTip)));
    meta.AddField(make_accessor_field<&C::GetPlaybackMode, &C::SetPlaybackMode>(
        "PlaybackMode", true, true,
        meta.Attrs().Category(21).Display(109, 121, 15, "Playback Mode",
                                          "Playback Mode of Cue Normal:NormalPlayback "
                                          "PlayList:PlayListPlayback (keep repeating the playback)")));
    meta.AddField(make_accessor_field<&C::GetIgnoreVeskExPlayer, &C::SetIgnoreVeskExPlayer>(
        "IgnoreVeskExPlayer", true, true,
        meta.Attrs().Category(21).Display(110, 121, 8, "Ignore VeskExPlayer",
                                          "Ignore parameters of VeskExPlayer when playing. (Prioritize data "
                                          "settings)")));
    meta.AddField(make_accessor_field<&C::GetUserData, &C::SetUserData>(
        "UserData", true, true,
        meta.Attrs().Category(21).Display(
            111, 121, 2, "User Data",
            "It is a string that can be entered freely. User data you can get by the program.")));
    meta.AddField(
        make_accessor_field<&TwEmCategoryHolder::GetCategoryObjects, &TwEmCategoryHolder::SetCategoryObjects>(
            "CategoryObjects", false, false,
            meta.Attrs().Category(21).Display(102, 120, 68, "Category", "Category of Cue")));
    meta.AddField(make_accessor_field<&C::GetDelayTimeMS, &C::SetDelayTimeMS>(
        "DelayTimeMS", true, true,
        meta.Attrs().Category(41).Display(101, 120, 87, "Start Time", "Start Time (0 - 3600000 [msec])")));
    meta.AddField(make_accessor_field_getter<&C::GetRegisterdEncodedFileSize>(
        "RegisterdEncodedFileSize",
        meta.Attrs().Category(19).Display(
            103, 124, 4, "Encoded File Size",
            "Encoded File Size in Sequence\nIt will be 0 if one does not exist, such "
            "as the waveform Cuelink.")));
    meta.AddField(make_accessor_field<&C::GetPlaybackLimitEnableFlag, &C::SetPlaybackLimitEnableFlag>(
        "PlaybackLimitEnableFlag", false, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetPlaybackLimits, &C::SetPlaybackLimits>("PlaybackLimits", false, true, {}));
    meta.AddField(make_accessor_field<&C::GetCuePriorityType, &C::SetCuePriorityType>("CuePriorityType",
                                                                                      false, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetCuePriority, &C::SetCuePriority>("CuePriority", false, true, {}));
    meta.AddField(make_accessor_field<&C::GetCategoryPriorityType, &C::SetCategoryPriorityType>(
        "CategoryPriorityType", false, true, {}));
    meta.AddField(make_accessor_field<&C::GetSilentMode, &C::SetSilentMode>("SilentMode", false, true, {}));
    meta.AddField(make_accessor_field<&C::GetPlaybackRatio, &C::SetPlaybackRatio>(
        "PlaybackRatio", true, true,
        meta.Attrs().Category(21).Display(127, 72, 38, "Playback Rate",
                                          "Playback Rate: specifies the speed at which the sequences is "
                                          "played back (for example, if the rate is "
                                          "2.0 it will be played twice faster and if it is 0.5 it will be "
                                          "played twice slower). The pitch is not "
                                          "changed. (0.0 - 2.0)")));
    meta.AddField(
        make_accessor_field<&C::GetComboInterval, &C::SetComboInterval>("ComboInterval", true, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetComboLoopBack, &C::SetComboLoopBack>("ComboLoopBack", true, true, {}));
    meta.AddField(make_accessor_field_getter<&C::GetIsBlockUseCue>("IsBlockUseCue"));
    // The timeline's view state: kept while the tool runs, never written.
    meta.AddField(make_accessor_field<&C::GetTimeLineHScrollPosition, &C::SetTimeLineHScrollPosition>(
        "TimeLineHScrollPosition", false, {}));
    meta.AddField(make_accessor_field<&C::GetTimeLineVScrollValue, &C::SetTimeLineVScrollValue>(
        "TimeLineVScrollValue", false, {}));
    meta.AddField(make_accessor_field<&C::GetExpansion, &C::SetExpansion>("Expansion", false, {}));
    meta.AddField(
        make_accessor_field<&C::GetTrackHeightId, &C::SetTrackHeightId>("TrackHeightId", false, {}));
    meta.AddField(make_accessor_field<&C::GetTrackType, &C::SetTrackType>(
        "TrackType", true, true,
        meta.Attrs().Category(35).Display(20, 120, 15, "Block Transition Playback Type",
                                          "Always Playing: performs normal track playback.\nTransition "
                                          "Playback: only plays when transitioning to "
                                          "other blocks.First playback after transition: only plays the "
                                          "first time after the transition.")));
    meta.AddField(
        make_accessor_field("Omit", &ITwEmOmitable::GetOmit, &ITwEmOmitable::SetOmit, true, true,
                            meta.Attrs().Category(19).Display(1, 120, 11, "Not include in build",
                                                              "When set to True, Not include in build.")));
    meta.AddField(make_accessor_field_getter<&C::GetIsSelectorLabelEnabled>("IsSelectorLabelEnabled"));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddField(make_accessor_field_getter<&C::GetPreviewCueName>("PreviewCueName"));
    meta.AddField(make_accessor_field<&C::GetScopeType, &C::SetScopeType>("ScopeType", true, true, {}));
    meta.AddField(
        make_accessor_field<&ITwEmTimelineParam::GetIsExpandSubTrack,
                            &ITwEmTimelineParam::SetIsExpandSubTrack>("IsExpandSubTrack", true, true, {}));
    meta.AddField(
        make_accessor_field<&ITwEmTimelineParam::GetEnableSubTrack, &ITwEmTimelineParam::SetEnableSubTrack>(
            "EnableSubTrack", true, true, {}));
    meta.AddField(make_accessor_field<&ITwEmTimelineParam::GetHeight, &ITwEmTimelineParam::SetHeight>(
        "Height", true, true, {}));

    // The chain from the top (not the direct base first), then the interfaces.
    AddBases(meta, {TwEmBase::StaticType(), TwEmCategoryHolder::StaticType(), TwEmVoiceParam::StaticType(),
                    ITwEmBusMapReferenceObject::StaticType(), ITwEmTom::StaticType(),
                    ITwEmColor::StaticType(), ITwEmOmitable::StaticType(), ITwEmLinkObjectState::StaticType(),
                    ITwEmTimelineParam::StaticType()});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(256));
    AddClassCategories(meta, {19, 46});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
