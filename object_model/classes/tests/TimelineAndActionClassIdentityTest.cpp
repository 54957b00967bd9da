// Identity of the timeline, action, parameter, TRISK-graph, bookmark and sound-program classes:
// stored type name, exact type key, class predicates, clones and value copies that keep the source's
// id and values and refuse any other exact class (a base or a derived class included).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/classes/actions/TwEmActionQuarnBase.h"
#include "object_model/classes/actions/TwEmActionQuarnEffects.h"
#include "object_model/classes/actions/TwEmMidiActions.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/beatsync/TwEmSyncParam.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/generators/TwEmCueSynthSoundGenerator.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/generators/TwEmOscillator.h"
#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/soundprograms/TwEmSoundProgram.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramFolders.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tests/ClassIdentityCheck.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrackEvent.h"
#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"
#include "object_model/classes/trisk/TwEmBusMapTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformTrimmer.h"

namespace {

template <class T, class Other>
ClassIdentityRow Row(const char* storedName, bool d, bool m, bool c, bool r) {
    return MakeClassIdentityRowAgainst<T, Other>(storedName, d, m, c, r);
}

class TimelineAndActionClassIdentityTest : public ::testing::TestWithParam<ClassIdentityRow> {};

TEST_P(TimelineAndActionClassIdentityTest, IdentityPredicatesCloneAndExactValueCopy) {
    CheckClassIdentity(GetParam());
}

#define STORED(name) "Vyrco.VyrTonweave.TwCore." #name

INSTANTIATE_TEST_SUITE_P(
    Classes, TimelineAndActionClassIdentityTest,
    ::testing::Values(
        Row<TwEmEventBase, TwEmBase>(STORED(TwEmEventBase), true, true, true, true),
        Row<TwEmActionBase, TwEmPlayerActionBase>(STORED(TwEmActionBase), true, false, true, true),
        Row<TwEmPlayerActionBase, TwEmActionPlayerFader>(STORED(TwEmPlayerActionBase), true, false, true,
                                                         true),
        Row<TwEmActionMute, TwEmActionBase>(STORED(TwEmActionMute), true, false, true, true),
        Row<TwEmActionPause, TwEmActionStop>(STORED(TwEmActionPause), true, false, true, true),
        Row<TwEmActionStop, TwEmActionPause>(STORED(TwEmActionStop), true, false, true, true),
        Row<TwEmActionResume, TwEmActionPause>(STORED(TwEmActionResume), true, false, true, true),
        Row<TwEmActionPlayerFader, TwEmPlayerActionBase>(STORED(TwEmActionPlayerFader), true, false, true,
                                                         true),
        Row<TwEmActionQuarnBase, TwEmActionQuarnStop>(STORED(TwEmActionQuarnBase), true, false, true, true),
        Row<TwEmActionQuarnStop, TwEmActionQuarnBase>(STORED(TwEmActionQuarnStop), true, false, true, true),
        Row<TwEmActionMIDICC, TwEmActionMIDIProgramChange>(STORED(TwEmActionMIDICC), true, false, true, true),
        Row<TwEmActionMIDIProgramChange, TwEmActionMIDICC>(STORED(TwEmActionMIDIProgramChange), true, false,
                                                           true, true),
        Row<TwEmActionAutomationStart, TwEmActionBase>(STORED(TwEmActionAutomationStart), true, false, true,
                                                       true),
        Row<TwEmActionMixerBase, TwEmActionSelectorBase>(STORED(TwEmActionMixerBase), true, false, true,
                                                         true),
        Row<TwEmActionSelectorBase, TwEmActionMixerBase>(STORED(TwEmActionSelectorBase), true, false, true,
                                                         true),
        Row<TwEmCueSynthWaveformParameterBase, TwEmCueSynthWaveformFade>(
            STORED(TwEmCueSynthWaveformParameterBase), true, false, false, false),
        Row<TwEmCueSynthWaveformFade, TwEmCueSynthWaveformTrimmer>(STORED(TwEmCueSynthWaveformFade), true,
                                                                   false, false, false),
        Row<TwEmCueSynthWaveformTrimmer, TwEmCueSynthWaveformFade>(STORED(TwEmCueSynthWaveformTrimmer), true,
                                                                   false, false, false),
        Row<TwEmOscillator, TwEmBase>(STORED(TwEmOscillator), false, false, false, false),
        Row<TwEmSyncParam, TwEmBeatSyncParam>(STORED(TwEmSyncParam), false, false, false, false),
        Row<TwEmBeatSyncParam, TwEmSyncParam>(STORED(TwEmBeatSyncParam), true, false, true, true),
        Row<TwEmBeatSync, TwEmBeatSyncLabel>(STORED(TwEmBeatSyncTrack), true, false, true, true),
        Row<TwEmBeatSyncLabel, TwEmBeatSync>(STORED(TwEmBeatSyncLabel), true, false, true, true),
        Row<TwEmSwitchVariable, TwEmGameVariable>(STORED(TwEmSwitchVariable), false, false, false, false),
        Row<TwEmGameVariable, TwEmSwitchVariable>(STORED(TwEmGameVariable), true, true, true, true),
        Row<TwEmSelectorLabel, TwEmBeatSyncLabel>(STORED(TwEmSelectorLabel), true, true, true, true),
        Row<TwEmTrackTransitionPattern, TwEmBase>(STORED(TwEmTrackTransitionPattern), true, false, false,
                                                  false),
        Row<TwEmParamPallet, TwEmParamBase>(STORED(TwEmParamPallet), true, false, true, true),
        Row<TwEmParamBase, TwEmParam>(STORED(TwEmParamBase), true, false, false, true),
        Row<TwEmParam, TwEmParamBase>(STORED(TwEmParam), true, false, false, false),
        Row<TwEmParamPlayerFader, TwEmParam>(STORED(TwEmParamPlayerFader), true, false, false, true),
        Row<TwEmParamOutputOskelRackNum, TwEmParam>(STORED(TwEmParamOutputOskelRackNum), true, false, false,
                                                    true),
        Row<TwEmParamSoundRendererBase, TwEmParamSoundRenderer>(STORED(TwEmParamSoundRendererBase), true,
                                                                false, false, true),
        Row<TwEmParamSoundRenderer, TwEmParamNativeSoundRenderer>(STORED(TwEmParamSoundRenderer), true, false,
                                                                  false, true),
        Row<TwEmParamNativeSoundRenderer, TwEmParamSoundRenderer>(STORED(TwEmParamNativeSoundRenderer), true,
                                                                  false, false, true),
        Row<TwEmTriskGraph, TwEmBase>(STORED(TwEmTriskGraph), true, false, true, false),
        Row<TwEmBusMapTriskGraph, TwEmBusMap>(STORED(TwEmBusMapTriskGraph), false, false, false, false),
        Row<TwEmBookMark, TwEmBookMarkFolder>(STORED(TwEmBookMark), true, false, false, false),
        Row<TwEmBookMarkFolder, TwEmBookMark>(STORED(TwEmBookMarkFolder), false, false, false, false),
        Row<TwEmInstrumentNoteEvent, TwEmBase>(STORED(TwEmInstrumentNoteEvent), true, false, true, true),
        Row<TwEmSoundProgram, TwEmBase>(STORED(TwEmSoundProgram), true, true, true, true),
        Row<TwEmActionQuarnEffect, TwEmActionHapticTsEffect>(STORED(TwEmActionQuarnEffect), true, false, true,
                                                             true),
        Row<TwEmActionHapticTsEffect, TwEmActionQuarnEffect>(STORED(TwEmActionHapticTsEffect), true, false,
                                                             true, true),
        Row<TwEmCueSynthMIDITrackEvent, TwEmCueSynth>(STORED(TwEmCueSynthMIDITrackEvent), true, true, true,
                                                      true),
        Row<TwEmMaterialSoundGenerator, TwEmMaterial>(STORED(TwEmMaterialSoundGenerator), true, false, true,
                                                      true),
        Row<TwEmTriskPoint, TwEmTriskGraph>(STORED(TwEmTriskPoint), true, false, false, false),
        Row<TwEmSoundProgramBankFolder, TwEmSoundProgramFolder>(STORED(TwEmSoundProgramBankFolder), true,
                                                                false, true, true),
        Row<TwEmSoundProgramFolder, TwEmSoundProgramBankFolder>(STORED(TwEmSoundProgramFolder), true, true,
                                                                true, true),
        Row<TwEmCueSynthQuarnActionTrack, TwEmCueSynthActionTrackBase>(STORED(TwEmCueSynthQuarnActionTrack),
                                                                       true, true, true, true),
        Row<TwEmCueSynthLink, TwEmCueSynthLinkBase>(STORED(TwEmCueSynthLink), true, true, true, true),
        Row<TwEmCueSynthMIDITrack, TwEmCueSynthTrack>(STORED(TwEmCueSynthMIDITrack), true, true, true, true),
        Row<TwEmCueSynthAmbisonicsTrack, TwEmCueSynthOBATrack>(STORED(TwEmCueSynthAmbisonicsTrack), true,
                                                               false, true, false),
        Row<TwEmCueSynthOBATrack, TwEmCueSynthAmbisonicsTrack>(STORED(TwEmCueSynthOBATrack), true, false,
                                                               true, false),
        Row<TwEmCueSynthSoundGenerator, TwEmCueSynth>(STORED(TwEmCueSynthSoundGenerator), true, true, true,
                                                      true)),
    ClassIdentityRowName);

}  // namespace
