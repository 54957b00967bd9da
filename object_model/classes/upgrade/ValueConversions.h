#pragma once

namespace Vyrco::Pelago {
class Pelago2Object;
}
class TwEmActionPlaybackParam;
class TwEmActionPlayerFader;
class TwEmBusMap;
class TwEmCueSheet;
class TwEmCueSynthCue;
class TwEmCueSynthWaveformFade;
class TwEmMixerTriskGraph;
class TwEmOutputPort;
class TwEmParameterActionCondition;
class TwEmTriskGraph;
class TwEmWaveformEncodeParamCommon;

// Rewrites of obsolete field values of older project data, each on one object, in place. The version
// upgrade steps of the project reader and the cue-sheet CSV import decide when to call them.
//
// Each returns true when it changed at least one value; a null object gives false. They write through
// the setters and plain renames and child links, without undo records or notifications.
// Threads: the thread that owns the objects (the reader's), one object at a time.

// Name of the local bus map the bus-send upgrades create under an object.
inline constexpr const char kLocalBusMapName[] = "BusMap_Local";

// "ParameterType" Pan3DSpread (56) becomes PanWideness (15).
bool ConvertPlaybackParamPan3DSpread(TwEmActionPlaybackParam* action);
// "ObserveValueType" Pan3DSpread (56) becomes PanWideness (15).
bool ConvertParameterConditionPan3DSpread(TwEmParameterActionCondition* condition);
// "ControlDestinationType" 56 becomes 15 and the graph is renamed "PanWideness" — unless a sibling
// already has that name, in which case the graph keeps its name so two siblings never share one.
bool ConvertTriskGraphPan3DSpread(TwEmTriskGraph* graph);
// "MixerTriskGraphType" PanSpread (5) becomes PanWideness (4), renamed as above.
bool ConvertMixerTriskGraphPanSpread(TwEmMixerTriskGraph* graph);
// For an object (with a bus-map reference part) that has no bus map of its own and direct TRISK-graph
// children (exact class) of the kinds BusSend0 to BusSend7: creates a bus map "BusMap_Local" as its
// last child, gives it for each such graph the name of the same bus in `busMap`, and makes the object
// refer to it (so a second run finds a bus map and creates nothing). False when either is null, the
// object has no bus-map reference part or already refers to a bus map, or no graph qualifies.
bool ConvertBusSendGraphsToLocalBusMap(Vyrco::Pelago::Pelago2Object* object, const TwEmBusMap* busMap);
// For an action whose "ParameterType" is BusSend0 to BusSend7: gives it a local bus map when it
// refers to none (as above), sets its send-bus name to the name of that bus in `busMap` and its kind to
// BusSendArbitrary (29). False when either is null or the kind is another.
bool ConvertPlaybackParamBusSend(TwEmActionPlaybackParam* action, const TwEmBusMap* busMap);
// Takes the old size settings over: "CueSheetLimitSize" into "MaxSize4ManualSetting",
// "CueSheetPaddingSize" into "Divisor4RoundUpSetting", and the reservation type ManualSetting (1)
// when padding was off, AutomaticAdjustment (0) when it was on. Always true for a cue sheet.
bool ConvertCueSheetSizeSettings(TwEmCueSheet* cueSheet);
// The obsolete curve shapes: 5 -> 1, 6 -> 2, 7 -> 4; other values stay.
bool ConvertPlayerFaderCurveType(TwEmActionPlayerFader* fader);
bool ConvertCueMusicTransitionCurveType(TwEmCueSynthCue* cue);
// Fade-in first, then fade-out; true when either changed.
bool ConvertWaveformFadeCurveTypes(TwEmCueSynthWaveformFade* fade);
// The obsolete codecs: WAVE_16PCM (7) and LPCM16 (9) -> WAV16, WAVE_24PCM (8) -> WAV24, LPCM32 (10) ->
// WAV32f, on "EncodeType"; on a target configuration also on "EncodeTypeStm" and the eight
// "TargetUniqueEncodeType" slots. Written through the virtual setters.
bool ConvertEncodeTypes(TwEmWaveformEncodeParamCommon* object);
// Marks the reserved ambisonics and 7.1.4 ports whose reserved-port mark is not yet set.
bool ConvertReservedOutputPortFlag(TwEmOutputPort* port);
// Writes each non-null old 3D-positioning TRISK control of the cue into its current field (distance,
// listener-based azimuth, sound-source-based azimuth); the old references stay.
bool ConvertCuePos3dTriskControls(TwEmCueSynthCue* cue);
