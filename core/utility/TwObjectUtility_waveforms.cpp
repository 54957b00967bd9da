// Encode-job silence, language materials and loop regions of waveform regions.
#include <cmath>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

// rate ÷ 1000 × milliseconds, rounded half away from zero.
std::int64_t MillisecondsToSamples(std::uint32_t rate, double milliseconds) {
    return static_cast<std::int64_t>(std::round(static_cast<double>(rate) / 1000.0 * milliseconds));
}

}  // namespace

TwObjectUtility::SilenceSamples TwObjectUtility::GetEncodeJobValues(Pelago2Object* object) {
    SilenceSamples silence;
    TwEmEncodeJob* job = AsExactType<TwEmEncodeJob>(object);
    if (job == nullptr) {
        job = FindChildObject<TwEmEncodeJob>(object, true, false);
    }
    for (Pelago2Object* child = job != nullptr ? job->GetFirstChild() : nullptr; child != nullptr;
         child = child->GetNext()) {
        if (auto* intro = AsExactType<TwEmEncodeJobParamInsertSilenceIntro>(child)) {
            silence.intro = intro->GetSilenceSamples();
        } else if (auto* outro = AsExactType<TwEmEncodeJobParamInsertSilenceOutro>(child)) {
            silence.outro = outro->GetSilenceSamples();
        }
    }
    return silence;
}

TwEmWaveform* TwObjectUtility::GetLanguageMaterial(TwEmCueSynthWaveform* region) {
    if (region == nullptr) {
        return nullptr;
    }
    return TwSearchObjectUtility::GetLanguageSettings(region).GetLanguageWaveform(region->GetLinkWaveform());
}

bool TwObjectUtility::HasPlainSourceMaterial(TwEmCueSynthWaveform* region) {
    if (region == nullptr || region->GetEncodeJob() != nullptr ||
        IsInFlaggedWaveformFolder(region->GetLinkWaveform())) {
        return false;
    }
    const TwEmWaveform* material = GetLanguageMaterial(region);
    return material != nullptr && material->GetSourceFileSize() != 0;
}

TwObjectUtility::LoopRegion TwObjectUtility::GetWaveformRegionInSamples(const TwEmWaveform* material,
                                                                        TwEmCueSynthWaveform* region,
                                                                        const TwEmCueSynthWaveformTrimmer* trimmer,
                                                                        bool keepLoop) {
    if (material == nullptr) {
        return {};
    }
    TwEmWaveform::LoopType type{};
    std::int64_t start = 0;
    std::int64_t end = 0;
    material->GetLoopRange(type, start, end);
    std::int32_t loopType = static_cast<std::int32_t>(type);
    if (!keepLoop && region != nullptr && region->GetIgnoreLoop()) {
        loopType = 0;
    }
    if (trimmer == nullptr || !HasPlainSourceMaterial(region)) {
        return {end, start, loopType};
    }
    const std::int64_t trimStart = MillisecondsToSamples(material->GetSamplingRate(), trimmer->GetTrimmingStartPosition());
    const std::int64_t trimEnd = MillisecondsToSamples(material->GetSamplingRate(), trimmer->GetTrimmingEndPosition());
    const std::int64_t newEnd = start <= trimEnd && trimEnd <= end ? trimEnd : end;
    const std::int64_t newStart = start <= trimStart && trimStart <= newEnd ? trimStart : start;
    if (trimEnd < newStart || newEnd < trimStart) {
        loopType = 0;
    }
    return {newEnd, newStart, loopType};
}

TwObjectUtility::SilenceTimes TwObjectUtility::GetInsertSilenceMsec(TwEmCueSynthWaveform* region) {
    if (region == nullptr || region->GetLinkWaveform() == nullptr) {
        return {};
    }
    const std::uint32_t rate = region->GetLinkWaveform()->GetSamplingRate();
    if (rate == 0) {
        return {};
    }
    const SilenceSamples silence = GetEncodeJobValues(region->GetEncodeJob());
    return {silence.outro / static_cast<double>(rate) * 1000.0, silence.intro / static_cast<double>(rate) * 1000.0};
}

std::uint32_t TwObjectUtility::GetIntroSilenceSamples(const Pelago2Object* object) {
    for (const Pelago2Object* child = object != nullptr ? object->GetFirstChild() : nullptr; child != nullptr;
         child = child->GetNext()) {
        if (IsExactType<TwEmEncodeJobParamInsertSilenceIntro>(child)) {
            return static_cast<const TwEmEncodeJobParamInsertSilenceIntro*>(child)->GetSilenceSamples();
        }
    }
    return 0;
}

TwObjectUtility::FadeTimes TwObjectUtility::GetEffectiveFadeTimes(TwEmCueSynthWaveform* region,
                                                                  const TwEmCueSynthWaveformFade* fade) {
    if (fade == nullptr) {
        fade = FindChildObject<TwEmCueSynthWaveformFade>(region, false, false);
        if (fade == nullptr) {
            return {};
        }
    }
    const double fadeIn = fade->GetFadeInTime();
    const double fadeOut = fade->GetFadeOutTime();
    double available = 0.0;
    if (const TwEmWaveform* material = GetLanguageMaterial(region)) {
        available = material->GetLengthMsec();
    }
    if (const auto* trimmer = FindChildObject<TwEmCueSynthWaveformTrimmer>(region, false, false)) {
        available = trimmer->GetTrimmingEndPosition() - trimmer->GetTrimmingStartPosition();
    }
    const double total = fadeIn + fadeOut;
    if (available > total) {
        return {fadeOut, fadeIn};
    }
    // Nothing to share out (no fades, or no length to fit them into): no fade rather than 0 ÷ 0.
    if (total <= 0.0) {
        return {};
    }
    return {fadeOut / total * available, fadeIn / total * available};
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
