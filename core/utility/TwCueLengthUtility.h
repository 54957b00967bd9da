#pragma once

#include <cstdint>

#include "core/CoreNamespaces.h"
#include "core/utility/TwLanguageSettingInfo.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// How long project content plays: a waveform region in milliseconds and samples, a cue, sub-sequence
// or track by its sequence length (the content's end, for the editors) or its playback length (blocks,
// automation, links with pitch, repeats and loops, for bouncing and display), and whether a cue loops
// without end. Every measure resolves a region's material in the language of the given context.
// Read-only walks; main thread. Depth limits (8 levels, 15 for the playback length) end link cycles.
class TwCueLengthUtility {
public:
    TwCueLengthUtility() = delete;

    // Milliseconds; 1000 without a material or without source file information. A loop end decides
    // the length of a looping material (plus the intro silence); otherwise the length (trimmed when
    // asked and trimming applies) plus intro and outro silence.
    static double GetWaveformRegionLength(TwEmCueSynthWaveform* region, bool applyTrimming,
                                          const TwLanguageSettingInfo& context);
    static double GetWaveformRegionLength(TwEmCueSynthWaveform* region, bool applyTrimming);
    // Samples; 0 without a material or without source file information.
    static std::int64_t GetWaveformRegionSampleCount(TwEmCueSynthWaveform* region, bool applyTrimming,
                                                     const TwLanguageSettingInfo& context);
    // The end of the synth's content: the latest region, sub-sequence, link, action or event of its
    // tracks, a sequence end replacing it, or the sum of its blocks when larger.
    static double GetSequenceLength(TwEmCueSynth* synth, bool expandLoops, const TwLanguageSettingInfo& context);
    static double GetSequenceLength(TwEmCueSynth* synth, bool expandLoops);
    // The playback length with pitch applied, and without.
    static double GetPitchedPlaybackLength(TwEmCueSynth* synth, const TwLanguageSettingInfo& context);
    static double GetPlaybackLength(TwEmCueSynth* synth, const TwLanguageSettingInfo& context);
    // The same, also telling whether something loops without end.
    static double MeasurePlayback(TwEmCueSynth* synth, const TwLanguageSettingInfo& context, bool applyPitch,
                                  bool& loops);
    static bool HasEndlessLoop(TwEmCueSynth* synth, const TwLanguageSettingInfo& context);
    static bool HasEndlessLoopOfLink(TwEmCueSynthLink* link, const TwLanguageSettingInfo& context);
    static bool HasEndlessLoopOfExternalLink(TwEmCueSynthExternalSynthLink* link, const TwLanguageSettingInfo& context);

private:
    static double SequenceLength(TwEmCueSynth* synth, bool expandLoops, const TwLanguageSettingInfo& context,
                                 int depth);
    static double Playback(TwEmCueSynth* synth, const TwLanguageSettingInfo& context, int depth, float pitch,
                           bool applyPitch, bool& loops);
    static bool EndlessLoop(TwEmCueSynth* synth, const TwLanguageSettingInfo& context, int depth);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
