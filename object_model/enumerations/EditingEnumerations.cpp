#include "object_model/enumerations/EnumRows.h"
#include "object_model/enumerations/SharedEnumerations.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

constexpr EnumRow kActionsRows[] = {
    {0, "Non"},
    {1, "Start"},
    {2, "Stop"},
    {3, "Pause"},
    {4, "Resume"},
    {5, "Mute"},
    {6, "PlaybackParam"},
    {7, "SetSelectorLabel"},
    {8, "AutomationStart"},
    {9, "PlayerFader"},
    {10, "PlayerPause"},
    {11, "PlayerResume"},
    {12, "HapticUhlEffect"},
    {13, "QuarnEffect"},
    {14, "QuarnTsEffect"},
    {15, "QuarnStop"},
    {16, "MIDIProgramChange"},
    {17, "MIDIPitchBend"},
    {18, "MIDIControlChange"},
    {19, "BlockTransition"},
    {20, "SetGlobalReferenceLabel"},
    {21, "ApplyDspBusSnapshot"},
};

constexpr EnumRow kActionTypeEnumRows[] = {
    {0, "Playback", "Playback of"},
    {1, "Stop", "Stop of"},
    {2, "TrackMute", "Track Mute of", kHidden},
    {3, "ChangeParameter", "Change Parameter in", kHidden},
    {4, "AcceptSelectorLabel", "Accept Selector Label of", kHidden},
    {5, "Pause", "Pause of"},
    {6, "Resume", "Resume of"},
    {7, "BlockTransition", "Transition Block of", kHidden},
    {8, "ChangeGlobalReferencelabel", "Change GlobalReference Label of", kHidden},
};

constexpr EnumRow kConditionTypeRows[] = {
    {0, "Matches", "Matches"},
    {1, "StartsWith", "Starts with"},
    {2, "EndsWith", "Ends with"},
};

constexpr EnumRow kCurveTypeRows[] = {
    {0, "Linear", "Linear"},
    {1, "SlowStartRapidEnd", "Slow Change"},
    {2, "RapidStartSlowEnd", "Fast Change"},
    {3, "SCurve", "S Curve"},
    {4, "InverseSCurve", "Inverted S Curve"},
    {5, "Square"},
    {6, "SquareReverse"},
    {7, "FlatAtHalf"},
};

constexpr EnumRow kTriskTypeRows[] = {
    {1, "Trisk"},
    {2, "Automation"},
    {4, "InstrumentPluginAutomation"},
};

constexpr EnumRow kTrackTransitionTypeRows[] = {
    {0, "Legato", "Legato"},
    {1, "Dacapo", "Da Capo"},
    {2, "None", "None"},
};

constexpr EnumRow kTimeBaseTypeRows[] = {
    {0, "Frame30", "30.00 fps"},   {1, "Frame2997", "29.97 fps"}, {2, "Frame5994", "59.94 fps"},
    {3, "Frame6000", "60.00 fps"}, {4, "Bars", "Bars/Beat"},      {5, "TimeMS", "Times (ms)"},
};

constexpr EnumRow kScopeTypeRows[] = {
    {0, "SoundObject", "Sound Object"},
    {1, "All", "All"},
};

constexpr EnumRow kSwitchTypesRows[] = {
    {0, "None"},  {1, "SwitchNone"},    {2, "Range"},
    {3, "Label"}, {4, "TrackSelector"}, {5, "SingleTrackSelector"},
};

constexpr EnumRow kLinkObjectTypesRows[] = {
    {0, "None"},        {1, "Category"}, {2, "VoiceLimitGroup"},  {4, "Trisk"},
    {8, "GlobalTrisk"}, {16, "Block"},   {32, "ParameterPallet"},
};

constexpr EnumRow kSortTypeRows[] = {
    {0, "PelagoIndex"}, {1, "Name"}, {2, "Create"}, {3, "Edit"}, {4, "CueId"},
};

constexpr EnumRow kListPaneTypesRows[] = {
    {0, "None"},
    {1, "Cue"},
    {2, "Material"},
    {3, "Category"},
};

constexpr EnumRow kObjectFiltersRows[] = {
    {0, "None"},
    {1, "Cue", "Cue"},
    {2, "Track", "Track"},
    {4, "ActionTrack", "Action Track"},
    {8, "PlayerActionTrack", "Player Action Track"},
    {16, "QuarnActionTrack", "Quarn Action Track"},
    {32, "WaveformLink", "Waveform Region"},
    {64, "SoundGeneratorRegion", "SoundGenerator Region"},
    {128, "SubSynth", "Sub Sequence"},
    {256, "CueLink", "Cue Link"},
    {512, "ExternalSynthLink", "External Cue link"},
    {1024, "CueFolder", "Cue Folder"},
    {2048, "CueFolderPrivate", "Private Cue Folder"},
    {4096, "WorkUnit", "WorkUnit"},
    {8192, "WorkUnitFile", "WorkUnit File"},
    {16384, "CueSheet", "CueSheet"},
    {32768, "ReferenceFolder", "Reference Folder"},
    {65536, "CueSheetFolder", "CueSheet Folder"},
    {131072, "Category", "Category"},
    {262144, "CategoryGroup", "Category Group"},
    {524288, "MaterialFolder", "Material Folder"},
    {1048576, "Material", "Waveform Material"},
};

constexpr EnumRow kTwObjectLocationRows[] = {
    {0, "ProjectRoot"},         {1, "Project"},
    {2, "UserSettings"},        {3, "Globals"},
    {4, "TargetConfigs"},       {5, "Languages"},
    {6, "DspBusSettings"},      {7, "BusMap"},
    {8, "Categories"},          {9, "Duckos"},
    {10, "VoiceLimitGroup"},    {11, "TriskControls"},
    {12, "GlobalTrisks"},       {13, "GameVariables"},
    {14, "Selectors"},          {15, "MaterialInfo"},
    {16, "WorkUnits"},          {17, "MaterialRootFolder"},
    {18, "CueSheetRootFolder"},
};

constexpr EnumRow kTreeSortTypeRows[] = {
    {0, "NoSort"},
    {1, "Name"},
};

constexpr EnumRow kTreeSortOrderRows[] = {
    {0, "Ascending"},
    {1, "Descending"},
};

constexpr EnumRow kConnectionModeRows[] = {
    {0, "connectionMode_Preview", "Preview"},
    {1, "connectionMode_InGamePreview", "In-Game Preview"},
    {2, "connectionMode_Profiler", "Profiler"},
    {3, "connectionMode_LogPlayback", "Log Playback"},
};

constexpr EnumRow kOscillatorWaveTypeRows[] = {
    {0, "Sine", "Sine"},
    {1, "Square", "Square"},
    {2, "Triangle", "Triangle"},
    {3, "Sawtooth", "Sawtooth"},
    {4, "ReverseSawtooth", "ReverseSawtooth"},
    {5, "Pulse"},
    {6, "Noise"},
    {7, "None"},
};

}  // namespace

void RegisterActionsEnum() {
    RegisterEnumRows<Actions>(kActionsRows);
}

void RegisterActionTypeEnumEnum() {
    RegisterEnumRows<ActionTypeEnum>(kActionTypeEnumRows, EnumTextContext::QObject);
}

void RegisterConditionTypeEnum() {
    RegisterEnumRows<ConditionType>(kConditionTypeRows, EnumTextContext::QObject);
}

void RegisterCurveTypeEnum() {
    RegisterEnumRows<CurveType>(kCurveTypeRows);
}

void RegisterTriskTypeEnum() {
    RegisterEnumRows<TriskType>(kTriskTypeRows);
}

void RegisterTrackTransitionTypeEnum() {
    RegisterEnumRows<TrackTransitionType>(kTrackTransitionTypeRows);
}

void RegisterTimeBaseTypeEnum() {
    RegisterEnumRows<TimeBaseType>(kTimeBaseTypeRows);
}

void RegisterScopeTypeEnum() {
    RegisterEnumRows<ScopeType>(kScopeTypeRows);
}

void RegisterSwitchTypesEnum() {
    RegisterEnumRows<SwitchTypes>(kSwitchTypesRows);
}

void RegisterLinkObjectTypesEnum() {
    RegisterEnumRows<LinkObjectTypes>(kLinkObjectTypesRows);
}

void RegisterSortTypeEnum() {
    RegisterEnumRows<SortType>(kSortTypeRows);
}

void RegisterListPaneTypesEnum() {
    RegisterEnumRows<ListPaneTypes>(kListPaneTypesRows);
}

void RegisterObjectFiltersEnum() {
    RegisterEnumRows<ObjectFilters>(kObjectFiltersRows);
}

void RegisterTwObjectLocationEnum() {
    RegisterEnumRows<TwObjectLocation>(kTwObjectLocationRows);
}

void RegisterTreeSortTypeEnum() {
    RegisterEnumRows<TreeSortType>(kTreeSortTypeRows);
}

void RegisterTreeSortOrderEnum() {
    RegisterEnumRows<TreeSortOrder>(kTreeSortOrderRows);
}

void RegisterConnectionModeEnum() {
    RegisterEnumRows<ConnectionMode>(kConnectionModeRows);
}

void RegisterOscillatorWaveTypeEnum() {
    RegisterEnumRows<OscillatorWaveType>(kOscillatorWaveTypeRows);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
