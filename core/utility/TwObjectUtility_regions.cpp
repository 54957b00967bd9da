// Fades, trims and link checks of the playing side of the tree.
#include <cmath>
#include <unordered_set>
#include <vector>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/PointerSet.h"
#include "core/utility/TwCueLengthUtility.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskLink.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

double Q(double milliseconds) {
    return TwObjectUtility::FloorToThousandth(milliseconds);
}

std::int32_t RoundToSamples(double milliseconds, std::uint32_t rate) {
    return static_cast<std::int32_t>(std::round(milliseconds / 1000.0 * rate));
}

// The untrimmed region length, against which a trim's end is judged.
bool CutsSomething(TwEmCueSynthWaveform* region, const TwEmCueSynthWaveformTrimmer& trimmer) {
    return Q(trimmer.GetTrimmingStartPosition()) > 0 ||
           Q(TwCueLengthUtility::GetWaveformRegionLength(region, false)) > Q(trimmer.GetTrimmingEndPosition());
}

// The pitch TRISK range of one graph: high at least 0, low at most 0; a single point is both.
bool GraphRange(Pelago2Object* graph, float& high, float& low) {
    high = 0.0f;
    low = 0.0f;
    int points = 0;
    float value = 0.0f;
    for (Pelago2Object* child = graph->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (auto* point = dynamic_cast<TwEmTriskPoint*>(child)) {
            value = point->GetDestinationValue();
            high = std::max(high, value);
            low = std::min(low, value);
            ++points;
        }
    }
    if (points == 1) {
        high = value;
        low = value;
    }
    return true;
}

}  // namespace

bool TwObjectUtility::IsFadeEffective(const TwEmCueSynthWaveformFade* fade) {
    return fade != nullptr && (Q(fade->GetFadeInTime()) > 0 || Q(fade->GetFadeOutTime()) > 0);
}

bool TwObjectUtility::HasFade(const TwEmCueSynthWaveform* region) {
    return IsFadeEffective(
        FindChildObject<TwEmCueSynthWaveformFade>(const_cast<TwEmCueSynthWaveform*>(region), false, false));
}

bool TwObjectUtility::IsSameFade(const TwEmCueSynthWaveformFade* a, const TwEmCueSynthWaveformFade* b) {
    if (a == nullptr && b == nullptr) {
        return true;
    }
    if (a != nullptr && b != nullptr) {
        return Q(a->GetFadeInTime()) == Q(b->GetFadeInTime()) && a->GetFadeInCurveType() == b->GetFadeInCurveType() &&
               a->GetFadeInCurveStrength() == b->GetFadeInCurveStrength() &&
               Q(a->GetFadeOutTime()) == Q(b->GetFadeOutTime()) &&
               a->GetFadeOutCurveType() == b->GetFadeOutCurveType() &&
               a->GetFadeOutCurveStrength() == b->GetFadeOutCurveStrength();
    }
    const TwEmCueSynthWaveformFade* present = a != nullptr ? a : b;
    auto* region = dynamic_cast<TwEmCueSynthWaveform*>(present->GetParent());
    return region == nullptr || !HasFade(region);
}

bool TwObjectUtility::IsTrimEffective(TwEmCueSynthWaveform* region, const TwEmCueSynthWaveformTrimmer* trimmer) {
    return trimmer != nullptr && CutsSomething(region, *trimmer);
}

bool TwObjectUtility::HasTrim(TwEmCueSynthWaveform* region) {
    return IsTrimEffective(region, FindChildObject<TwEmCueSynthWaveformTrimmer>(region, false, false));
}

bool TwObjectUtility::IsSameTrim(const TwEmCueSynthWaveformTrimmer* a, const TwEmCueSynthWaveformTrimmer* b) {
    if (a == nullptr && b == nullptr) {
        return true;
    }
    if (a != nullptr && b != nullptr) {
        return Q(a->GetTrimmingStartPosition()) == Q(b->GetTrimmingStartPosition()) &&
               Q(a->GetTrimmingEndPosition()) == Q(b->GetTrimmingEndPosition());
    }
    const TwEmCueSynthWaveformTrimmer* present = a != nullptr ? a : b;
    auto* region = dynamic_cast<TwEmCueSynthWaveform*>(present->GetParent());
    if (region == nullptr) {
        return true;
    }
    const auto* own = FindChildObject<TwEmCueSynthWaveformTrimmer>(region, false, false);
    return own == nullptr || !CutsSomething(region, *own);
}

TwObjectUtility::TrimRegion TwObjectUtility::GetTrimRegionInSamples(const TwEmCueSynthWaveformTrimmer* trimmer,
                                                                    TwEmCueSynthWaveform* region) {
    if (trimmer == nullptr) {
        return {};
    }
    if (region == nullptr) {
        region = FindAncestorObject<TwEmCueSynthWaveform>(const_cast<TwEmCueSynthWaveformTrimmer*>(trimmer), false,
                                                          false);
    }
    const TwEmWaveform* material = region != nullptr ? region->GetLinkWaveform() : nullptr;
    if (material == nullptr) {
        return {};
    }
    return {RoundToSamples(trimmer->GetTrimmingEndPosition(), material->GetSamplingRate()),
            RoundToSamples(trimmer->GetTrimmingStartPosition(), material->GetSamplingRate())};
}

bool TwObjectUtility::IsCueLinkCircular(Pelago2Object* source, Pelago2Object* target) {
    if (target == nullptr) {
        return false;
    }
    // Depth first, keeping the objects of the current path (the source first): meeting one of them
    // again closes a loop. An object explored to the end without closing one is not explored again, so
    // the search ends for any graph and finds a loop of any length.
    struct Frame {
        Pelago2Object* object;
        std::vector<Pelago2Object*> next;
        std::size_t index = 0;
    };
    const auto successors = [](Pelago2Object* object) {
        std::vector<Pelago2Object*> next;
        if (auto* link = dynamic_cast<TwEmCueSynthLink*>(object)) {
            next.push_back(link->GetLinkCueSynth());
        } else if (auto* external = dynamic_cast<TwEmCueSynthExternalSynthLink*>(object)) {
            next.push_back(TwSearchObjectUtility::GetExternalLinkCue(external));
        } else {
            for (auto* link : GetChildObjects<TwEmCueSynthLink>(object, true, true)) {
                next.push_back(link);
            }
            for (auto* external : GetChildObjects<TwEmCueSynthExternalSynthLink>(object, true, true)) {
                next.push_back(external);
            }
        }
        return next;
    };
    std::unordered_set<const Pelago2Object*> onPath{source};
    PointerSet done;
    std::vector<Frame> stack;
    onPath.insert(target);
    stack.push_back({target, successors(target)});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.index == frame.next.size()) {
            onPath.erase(frame.object);
            done.Insert(frame.object);
            stack.pop_back();
            continue;
        }
        Pelago2Object* next = frame.next[frame.index++];
        if (next == nullptr || done.Contains(next)) {
            continue;
        }
        if (onPath.count(next) != 0) {
            return true;
        }
        onPath.insert(next);
        stack.push_back({next, successors(next)});
    }
    return false;
}

bool TwObjectUtility::AccumulateTriskRange(Pelago2Object* object, std::int32_t triskType, std::int32_t destinationType,
                                           float& max, float& min) {
    bool found = false;
    for (Pelago2Object* child = object != nullptr ? object->GetFirstChild() : nullptr; child != nullptr;
         child = child->GetNext()) {
        TwEmTrisk* trisk = dynamic_cast<TwEmTrisk*>(child);
        if (trisk == nullptr) {
            if (auto* link = dynamic_cast<TwEmTriskLink*>(child)) {
                trisk = link->GetLinkTrisk();
            }
        }
        if (trisk == nullptr || static_cast<std::int32_t>(trisk->GetTriskType()) != triskType) {
            continue;
        }
        for (TwEmTriskGraph* graph : GetChildObjects<TwEmTriskGraph>(trisk, false, true)) {
            if (static_cast<std::int32_t>(graph->GetControlDestinationType()) != destinationType ||
                graph->GetFirstChild() == nullptr) {
                continue;
            }
            float high = 0.0f;
            float low = 0.0f;
            GraphRange(graph, high, low);
            max += high;
            min += low;
            found = true;
            break;
        }
    }
    return found;
}

std::uint32_t TwObjectUtility::GetOutroSilenceSamples(const Pelago2Object* object) {
    for (const Pelago2Object* child = object != nullptr ? object->GetFirstChild() : nullptr; child != nullptr;
         child = child->GetNext()) {
        if (IsExactType<TwEmEncodeJobParamInsertSilenceOutro>(child)) {
            return static_cast<const TwEmEncodeJobParamInsertSilenceOutro*>(child)->GetSilenceSamples();
        }
    }
    return 0;
}

float TwObjectUtility::FrequencyToNormalized(float frequency) {
    if (frequency >= 24000.0f) {
        return 1.0f;
    }
    if (frequency <= 24.0f) {
        return 0.0f;
    }
    const double ln24 = std::log(24.0);
    const double a = (static_cast<double>(std::log(frequency)) / ln24 - 1.0) / (std::log(24000.0) / ln24 - 1.0);
    if (a <= 0.0000152587890625) {
        return 0.0f;
    }
    if (a >= 0.9999847412109375) {
        return 1.0f;
    }
    return static_cast<float>(a);
}

float TwObjectUtility::GetMaximumPitch(const Pelago2Object* object) {
    float pitch = 0.0f;
    for (Pelago2Object* current = const_cast<Pelago2Object*>(object); current != nullptr;
         current = current->GetParent()) {
        if (const auto* voice = dynamic_cast<const TwEmVoiceParam*>(current)) {
            pitch += voice->GetPitch() + voice->GetPitchRnd();
        }
        float max = 0.0f;
        float min = 0.0f;
        if (AccumulateTriskRange(current, 2, 2, max, min)) {
            pitch += max;
        }
        max = 0.0f;
        min = 0.0f;
        if (AccumulateTriskRange(current, 1, 2, max, min)) {
            pitch += max;
        }
        if (IsExactType<TwEmCueSynthCue>(current)) {
            break;
        }
    }
    return pitch;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
