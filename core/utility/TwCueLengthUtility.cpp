#include "core/utility/TwCueLengthUtility.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/classes/actions/TwEmActionQuarnEffectBase.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/events/TwEmEventOn.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthPlayerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

constexpr int kSequenceDepthLimit = 8;
constexpr int kPlaybackDepthLimit = 15;
constexpr double kUnknownMaterialMs = 1000.0;

// samples ÷ (rate ÷ 1000): 0 at a rate of 0 rather than a division by zero.
double SamplesToMs(double samples, std::uint32_t rate) {
    return rate == 0 ? 0.0 : samples / (static_cast<double>(rate) / 1000.0);
}

// The end that decides a looping material's length: the re-loop end when re-looping is on (only a
// looping re-loop type counts), else the material's own loop end while it loops.
std::optional<std::int64_t> LoopEndOf(const TwEmWaveform& material) {
    if (material.GetReloopEnableFlag()) {
        if (static_cast<int>(material.GetReloopType()) == 1) {
            return material.GetReloopEnd();
        }
        return std::nullopt;
    }
    if (material.GetIsLoop()) {
        return material.GetLoopEnd();
    }
    return std::nullopt;
}

// The region's trimmer when trimming applies to it, else null.
const TwEmCueSynthWaveformTrimmer* ActiveTrimmer(TwEmCueSynthWaveform* region, bool applyTrimming) {
    if (!applyTrimming) {
        return nullptr;
    }
    auto* trimmer = FindChildObject<TwEmCueSynthWaveformTrimmer>(region, true, false);
    return trimmer != nullptr && TwObjectUtility::HasPlainSourceMaterial(region) ? trimmer : nullptr;
}

// duration ÷ 2^((pitch + accumulated) ÷ 1200), truncated to whole milliseconds.
double PitchScaled(double duration, float pitch, float accumulated) {
    const double factor = std::pow(2.0, (static_cast<double>(pitch) + accumulated) / 1200.0);
    return static_cast<double>(static_cast<std::int32_t>(duration / factor));
}

bool IsSequenceTrack(const Pelago2Object* object) {
    return IsExactType<TwEmCueSynthTrack>(object) || IsExactType<TwEmCueSynthAmbisonicsTrack>(object) ||
           IsExactType<TwEmCueSynthOBATrack>(object) || IsExactType<TwEmCueSynthActionTrack>(object) ||
           IsExactType<TwEmCueSynthPlayerActionTrack>(object) || IsExactType<TwEmCueSynthSelectorActionTrack>(object) ||
           IsExactType<TwEmCueSynthMixerActionTrack>(object);
}

bool IsPlainActionTrack(const Pelago2Object* object) {
    return IsExactType<TwEmCueSynthActionTrack>(object) || IsExactType<TwEmCueSynthPlayerActionTrack>(object) ||
           IsExactType<TwEmCueSynthSelectorActionTrack>(object) || IsExactType<TwEmCueSynthMixerActionTrack>(object);
}

// The target of an external link found through the project's link type by the cue sheet's direct cues.
TwEmCueSynthCue* FindPlaybackTarget(TwEmCueSynthExternalSynthLink* link) {
    if (link->GetLinkCueSheet() == nullptr) {
        return nullptr;
    }
    auto* root = FindAncestorObject<TwEmTonweaveV2Root>(link, false, true);
    auto* project = FindChildObject<TwEmProjectV2>(root, false, false);
    if (project == nullptr) {
        return nullptr;
    }
    return TwSearchObjectUtility::FindCueInCueSheet(link->GetLinkCueSheet(),
                                                    static_cast<int>(project->GetExternalCueSynthLinkType()),
                                                    link->GetExternalLinkCueName(), link->GetExternalLinkCueId());
}

}  // namespace

// ---------------------------------------------------------------- regions

double TwCueLengthUtility::GetWaveformRegionLength(TwEmCueSynthWaveform* region, bool applyTrimming,
                                                   const TwLanguageSettingInfo& context) {
    if (region == nullptr) {
        return 0.0;
    }
    const TwEmWaveform* material = context.GetLanguageWaveform(region->GetLinkWaveform());
    if (material == nullptr || material->GetSourceFileSize() == 0) {
        return kUnknownMaterialMs;
    }
    double length = material->GetLengthMsec();
    if (const auto* trimmer = ActiveTrimmer(region, applyTrimming)) {
        length = trimmer->GetTrimmingEndPosition() - trimmer->GetTrimmingStartPosition();
    }
    const std::uint32_t rate = material->GetSamplingRate();
    const TwObjectUtility::SilenceSamples silence = TwObjectUtility::GetEncodeJobValues(region->GetEncodeJob());
    if (!region->GetIgnoreLoop()) {
        if (const auto loopEnd = LoopEndOf(*material)) {
            return SamplesToMs(static_cast<double>(*loopEnd), rate) + SamplesToMs(silence.intro, rate);
        }
    }
    return length + SamplesToMs(silence.intro, rate) + SamplesToMs(silence.outro, rate);
}

double TwCueLengthUtility::GetWaveformRegionLength(TwEmCueSynthWaveform* region, bool applyTrimming) {
    return GetWaveformRegionLength(region, applyTrimming, TwSearchObjectUtility::GetLanguageSettings(region));
}

std::int64_t TwCueLengthUtility::GetWaveformRegionSampleCount(TwEmCueSynthWaveform* region, bool applyTrimming,
                                                              const TwLanguageSettingInfo& context) {
    if (region == nullptr) {
        return 0;
    }
    const TwEmWaveform* material = context.GetLanguageWaveform(region->GetLinkWaveform());
    if (material == nullptr || material->GetSourceFileSize() == 0) {
        return 0;
    }
    std::int64_t frames = material->GetSampleFrames();
    if (const auto* trimmer = ActiveTrimmer(region, applyTrimming)) {
        frames = static_cast<std::int64_t>(static_cast<std::uint64_t>(
            (trimmer->GetTrimmingEndPosition() - trimmer->GetTrimmingStartPosition()) / 1000.0 *
            material->GetSamplingRate()));
    }
    const TwObjectUtility::SilenceSamples silence = TwObjectUtility::GetEncodeJobValues(region->GetEncodeJob());
    const std::int64_t withSilence = frames + silence.intro + silence.outro;
    if (region->GetIgnoreLoop() ||
        material->GetWaveformAfterLoopEndPosition() == TwEmWaveform::EncodingWaveformAfterLoopEndPosition::Include) {
        return withSilence;
    }
    const auto loopEnd = LoopEndOf(*material);
    if (!loopEnd) {
        return withSilence;
    }
    return std::min(frames, *loopEnd) + silence.intro;
}

// ---------------------------------------------------------------- sequence length

double TwCueLengthUtility::GetSequenceLength(TwEmCueSynth* synth, bool expandLoops,
                                             const TwLanguageSettingInfo& context) {
    return SequenceLength(synth, expandLoops, context, 0);
}

double TwCueLengthUtility::GetSequenceLength(TwEmCueSynth* synth, bool expandLoops) {
    return SequenceLength(synth, expandLoops, TwSearchObjectUtility::GetLanguageSettings(synth), 0);
}

double TwCueLengthUtility::SequenceLength(TwEmCueSynth* synth, bool expandLoops, const TwLanguageSettingInfo& context,
                                          int depth) {
    if (synth == nullptr || depth >= kSequenceDepthLimit) {
        return 0.0;
    }
    double latest = 0.0;
    double blocks = 0.0;
    for (Pelago2Object* child = synth->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (IsSequenceTrack(child)) {
            for (Pelago2Object* item = child->GetFirstChild(); item != nullptr; item = item->GetNext()) {
                std::optional<double> candidate;
                if (auto* region = dynamic_cast<TwEmCueSynthWaveform*>(item)) {
                    double end = GetWaveformRegionLength(region, true, context) + region->GetDelayTimeMS();
                    if (expandLoops && region->GetAutoRepeatNum() > 0 && region->GetAutoRepeatInterval() > 0) {
                        end += region->GetAutoRepeatNum() * region->GetAutoRepeatInterval();
                    }
                    candidate = end;
                } else if (auto* sub = dynamic_cast<TwEmCueSynthSubSynth*>(item)) {
                    candidate = SequenceLength(sub, true, context, depth + 1) + sub->GetDelayTimeMS();
                } else if (auto* link = dynamic_cast<TwEmCueSynthLink*>(item)) {
                    candidate = SequenceLength(link->GetLinkCueSynth(), true, context, depth + 1) + link->GetDelayTimeMS();
                } else if (auto* external = dynamic_cast<TwEmCueSynthExternalSynthLink*>(item)) {
                    TwEmCueSynthCue* target = TwSearchObjectUtility::GetExternalLinkCue(external);
                    candidate = target != nullptr
                                    ? SequenceLength(target, true, context, depth + 1) + external->GetDelayTimeMS()
                                    : external->GetDelayTimeMS() + external->GetExternalLinkCueLengthMS();
                } else if (auto* other = dynamic_cast<TwEmCueSynth*>(item)) {
                    candidate = other->GetDelayTimeMS();
                } else if (auto* action = dynamic_cast<TwEmActionBase*>(item)) {
                    candidate = action->GetDelayTimeMS();
                }
                if (candidate) {
                    latest = std::max(latest, *candidate);
                }
            }
        } else if (auto* loop = dynamic_cast<TwEmEventLoop*>(child)) {
            double end = loop->GetEventEndTime();
            if (expandLoops && !loop->GetInfinityLoopFlag() && loop->GetLoopCount() > 0) {
                end += loop->GetLoopCount() * loop->GetLoopDuration();
            }
            latest = std::max(latest, end);
        } else if (dynamic_cast<TwEmEventOn*>(child) != nullptr || dynamic_cast<TwEmEventCallback*>(child) != nullptr ||
                   dynamic_cast<TwEmEventSequenceEndForDucko*>(child) != nullptr) {
            latest = std::max(latest, dynamic_cast<TwEmEventBase*>(child)->GetEventStartTime());
        } else if (auto* end = dynamic_cast<TwEmEventOff*>(child)) {
            // The sequence end replaces whatever was measured.
            latest = end->GetEventStartTime();
            break;
        } else if (auto* block = dynamic_cast<TwEmBlock*>(child)) {
            blocks += block->GetBlockDuration();
        }
    }
    return std::max(latest, blocks);
}

// ---------------------------------------------------------------- playback length

double TwCueLengthUtility::GetPitchedPlaybackLength(TwEmCueSynth* synth, const TwLanguageSettingInfo& context) {
    bool loops = false;
    return MeasurePlayback(synth, context, true, loops);
}

double TwCueLengthUtility::GetPlaybackLength(TwEmCueSynth* synth, const TwLanguageSettingInfo& context) {
    bool loops = false;
    return MeasurePlayback(synth, context, false, loops);
}

double TwCueLengthUtility::MeasurePlayback(TwEmCueSynth* synth, const TwLanguageSettingInfo& context, bool applyPitch,
                                           bool& loops) {
    loops = false;
    if (synth == nullptr) {
        return 0.0;
    }
    return Playback(synth, context, 0, synth->GetPitch(), applyPitch, loops);
}

double TwCueLengthUtility::Playback(TwEmCueSynth* synth, const TwLanguageSettingInfo& context, int depth, float pitch,
                                    bool applyPitch, bool& loops) {
    if (synth == nullptr) {
        return 0.0;
    }
    if (synth->GetIsBlockUseCue()) {
        double sum = 0.0;
        for (TwEmBlock* block : GetChildObjects<TwEmBlock>(synth, true, false)) {
            sum += block->GetBlockDuration();
            loops = loops || block->GetBlockPlaybackLoopNum() == -1;
        }
        return sum;
    }
    if (depth + 1 > kPlaybackDepthLimit) {
        return 0.0;
    }
    double latest = 0.0;
    bool endlessEvent = false;
    if (IsExactType<TwEmCueSynthCue>(synth)) {
        auto* end = FindChildObject<TwEmEventOff>(synth, false, false);
        if (end != nullptr && end->GetEventEnableFlag() && end->GetEventStartTime() > 0) {
            latest = end->GetEventStartTime();
        }
    }
    for (TwEmEventCallback* callback : GetChildObjects<TwEmEventCallback>(synth, false, false)) {
        latest = std::max(latest, callback->GetEventStartTime());
    }
    for (TwEmEventLoop* loop : GetChildObjects<TwEmEventLoop>(synth, false, false)) {
        latest = std::max(latest, loop->GetEventStartTime());
        if (loop->GetInfinityLoopFlag()) {
            loops = true;
            endlessEvent = true;
        }
    }
    for (TwEmTrisk* trisk : GetChildObjects<TwEmTrisk>(synth, false, false)) {
        if (static_cast<int>(trisk->GetTriskType()) != 2) {
            continue;
        }
        for (TwEmTriskPoint* point : GetChildObjects<TwEmTriskPoint>(trisk, true, false)) {
            latest = std::max(latest, static_cast<double>(point->GetControlValue()));
        }
    }

    const std::vector<TwEmCueSynth*> children = GetChildObjects<TwEmCueSynth>(synth, false, true);
    for (TwEmCueSynth* child : children) {
        double length = 0.0;
        bool fixedEnd = false;
        const float childPitch = child->GetPitch() + pitch;
        if (child->GetSynthEndEnableFlag()) {
            length = child->GetSynthEndTime();
            fixedEnd = endlessEvent;
            loops = endlessEvent;
        } else if (IsExactType<TwEmCueSynthTrack>(child)) {
            length = Playback(child, context, depth + 1, childPitch, applyPitch, loops);
        } else if (auto* link = AsExactType<TwEmCueSynthLink>(child)) {
            length = Playback(link->GetLinkCueSynth(), context, depth + 1, childPitch, applyPitch, loops);
        } else if (auto* external = AsExactType<TwEmCueSynthExternalSynthLink>(child)) {
            length = external->GetExternalLinkCueLengthMS();
            if (TwEmCueSynthCue* target = FindPlaybackTarget(external)) {
                length = Playback(target, context, depth + 1, childPitch, applyPitch, loops);
            }
        } else if (IsPlainActionTrack(child)) {
            for (TwEmActionBase* action : GetChildObjects<TwEmActionBase>(child, false, true)) {
                length = std::max(length, action->GetDelayTimeMS());
            }
        } else if (IsExactType<TwEmCueSynthQuarnActionTrack>(child)) {
            for (TwEmActionQuarnEffectBase* effect : GetChildObjects<TwEmActionQuarnEffectBase>(child, false, true)) {
                length = std::max(length, effect->GetDuration() + effect->GetDelayTimeMS());
            }
        } else if (auto* region = AsExactType<TwEmCueSynthWaveform>(child)) {
            const TwEmWaveform* material = context.GetLanguageWaveform(region->GetLinkWaveform());
            if (material != nullptr) {
                const TwObjectUtility::SilenceSamples silence =
                    TwObjectUtility::GetEncodeJobValues(region->GetEncodeJob());
                TwEmWaveform::LoopType type{};
                std::int64_t start = 0;
                std::int64_t end = 0;
                material->GetLoopRange(type, start, end);
                const bool looping = static_cast<int>(type) == 1;
                const double samples = looping ? static_cast<double>(end) + silence.intro
                                               : static_cast<double>(material->GetSampleFrames()) + silence.intro +
                                                     silence.outro;
                length = SamplesToMs(samples, material->GetSamplingRate());
                if (applyPitch) {
                    length = PitchScaled(length, child->GetPitch(), pitch);
                }
                if (looping) {
                    loops = true;
                }
            }
        }
        const float interval = child->GetAutoRepeatInterval();
        const std::int32_t repeats = child->GetAutoRepeatNum();
        if (interval > 0 && repeats > 0) {
            length += static_cast<float>(repeats) * interval;
        } else if (interval > 0 && repeats == -1) {
            length += 3 * interval;
            if (!fixedEnd) {
                loops = true;
            }
        }
        latest = std::max(latest, length + child->GetDelayTimeMS());
    }
    if (!children.empty()) {
        return latest;
    }

    // A leaf is measured by itself. Only a synth measured directly is a leaf that plays (a track or cue
    // reached below has no material of its own), so the accumulated pitch already holds its own pitch:
    // adding it again would count it twice.
    if (synth->GetSynthEndEnableFlag()) {
        latest = synth->GetSynthEndTime();
        loops = false;
    } else {
        latest = 0.0;
        if (auto* region = dynamic_cast<TwEmCueSynthWaveform*>(synth)) {
            if (const TwEmWaveform* material = context.GetLanguageWaveform(region->GetLinkWaveform())) {
                const TwObjectUtility::SilenceSamples silence =
                    TwObjectUtility::GetEncodeJobValues(region->GetEncodeJob());
                const double samples =
                    static_cast<double>(material->GetSampleFrames()) + silence.intro + silence.outro;
                latest = material->GetSamplingRate() == 0 ? kUnknownMaterialMs
                                                          : SamplesToMs(samples, material->GetSamplingRate());
                if (applyPitch) {
                    latest = PitchScaled(latest, 0.0f, pitch);
                }
                loops = loops || material->GetIsLoop();
            }
        } else if (auto* link = dynamic_cast<TwEmCueSynthLink*>(synth)) {
            latest = Playback(link->GetLinkCueSynth(), context, depth + 1, pitch, applyPitch, loops);
        } else if (auto* external = dynamic_cast<TwEmCueSynthExternalSynthLink*>(synth)) {
            latest = external->GetExternalLinkCueLengthMS();
            if (TwEmCueSynthCue* target = FindPlaybackTarget(external)) {
                latest = Playback(target, context, depth + 1, pitch, applyPitch, loops);
            }
        }
    }
    if (const auto* parent = dynamic_cast<const TwEmCueSynth*>(synth->GetParent())) {
        const auto type = parent->GetSynthType();
        if (type == TwEmCueSynth::SynthType::SynthLink || type == TwEmCueSynth::SynthType::ExternalSynthLink) {
            latest += synth->GetDelayTimeMS();
        }
    }
    return latest;
}

double TwObjectUtility::GetExternalLinkCueLength(TwEmCueSynthExternalSynthLink* link) {
    if (link == nullptr) {
        return 0.0;
    }
    if (link->GetLinkCueSheet() != nullptr) {
        if (TwEmCueSynthCue* target = TwSearchObjectUtility::GetExternalLinkCue(link)) {
            return TwCueLengthUtility::GetSequenceLength(target, true);
        }
    }
    return link->GetExternalLinkCueLengthMS();
}

// ---------------------------------------------------------------- endless loops

bool TwCueLengthUtility::HasEndlessLoop(TwEmCueSynth* synth, const TwLanguageSettingInfo& context) {
    return EndlessLoop(synth, context, 0);
}

bool TwCueLengthUtility::HasEndlessLoopOfLink(TwEmCueSynthLink* link, const TwLanguageSettingInfo& context) {
    return link != nullptr && EndlessLoop(link->GetLinkCueSynth(), context, 0);
}

bool TwCueLengthUtility::HasEndlessLoopOfExternalLink(TwEmCueSynthExternalSynthLink* link,
                                                      const TwLanguageSettingInfo& context) {
    return link != nullptr && EndlessLoop(TwSearchObjectUtility::GetExternalLinkCue(link), context, 0);
}

bool TwCueLengthUtility::EndlessLoop(TwEmCueSynth* synth, const TwLanguageSettingInfo& context, int depth) {
    if (synth == nullptr || depth >= kSequenceDepthLimit) {
        return false;
    }
    const TwEmEventOff* end = FindChildObject<TwEmEventOff>(synth, false, false);
    for (Pelago2Object* child = synth->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (auto* loop = dynamic_cast<TwEmEventLoop*>(child)) {
            const bool afterEnd = end != nullptr && loop->GetEventEndTime() > end->GetEventStartTime();
            if (!afterEnd && loop->GetInfinityLoopFlag()) {
                return true;
            }
            continue;
        }
        if (!IsExactType<TwEmCueSynthTrack>(child) || end != nullptr) {
            continue;
        }
        for (Pelago2Object* item = child->GetFirstChild(); item != nullptr; item = item->GetNext()) {
            bool endless = false;
            if (auto* region = dynamic_cast<TwEmCueSynthWaveform*>(item)) {
                if (region->GetAutoRepeatInterval() > 0 && region->GetAutoRepeatNum() < 0) {
                    endless = true;
                } else {
                    const TwEmWaveform* material = context.GetLanguageWaveform(region->GetLinkWaveform());
                    endless = TwObjectUtility::GetWaveformRegionInSamples(material, region, nullptr, false).loopType == 1;
                }
            } else if (auto* sub = dynamic_cast<TwEmCueSynthSubSynth*>(item)) {
                endless = EndlessLoop(sub, context, depth + 1);
            } else if (auto* link = dynamic_cast<TwEmCueSynthLink*>(item)) {
                endless = EndlessLoop(link->GetLinkCueSynth(), context, depth + 1);
            } else if (auto* external = dynamic_cast<TwEmCueSynthExternalSynthLink*>(item)) {
                endless = EndlessLoop(TwSearchObjectUtility::GetExternalLinkCue(external), context, depth + 1);
            }
            if (endless) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
