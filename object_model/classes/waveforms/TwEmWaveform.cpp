#include "object_model/classes/waveforms/TwEmWaveform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/base/VariantReading.h"
#include "object_model/classes/project/ProjectLookup.h"
#include "object_model/classes/project/TwEmProjectV2.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmWaveform::TwEmWaveform() {
    SetInputChannelType(static_cast<InputChannelType>(0));
    SetOutputPort(static_cast<MaterialOutputPortType>(0));
}

TwEmWaveform::TwEmWaveform(const TwEmWaveform& other) = default;
TwEmWaveform& TwEmWaveform::operator=(const TwEmWaveform& other) = default;
TwEmWaveform::~TwEmWaveform() = default;

const char* TwEmWaveform::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmWaveform::CreateCopy() const {
    return new TwEmWaveform(*this);
}
bool TwEmWaveform::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmWaveform::GetTypeKey() const {
    return TypeKeyOf<TwEmWaveform>();
}

bool TwEmWaveform::CanDelete() const {
    return true;
}
bool TwEmWaveform::CanMove() const {
    return true;
}
bool TwEmWaveform::CanCopy() const {
    return false;
}
bool TwEmWaveform::CanRename() const {
    return true;
}

const std::string& TwEmWaveform::GetFileManagedByVersionControl() const {
    return srcFileAbsolutePath_;
}

const TwEmWaveform::InputChannelType& TwEmWaveform::GetInputChannelType() const {
    return TwEmMaterial::GetInputChannelType();
}
void TwEmWaveform::SetInputChannelType(InputChannelType value) {
    TwEmMaterial::SetInputChannelType(value);
}

namespace {

constexpr auto kOneShot = static_cast<TwEmWaveform::LoopType>(0);
constexpr auto kLoop = static_cast<TwEmWaveform::LoopType>(1);

}  // namespace

const bool& TwEmWaveform::GetIsLoop() const {
    bool loop = loopType_ == kLoop;
    if (loop) {
        const auto interpretation = static_cast<std::int32_t>(GetLoopInterpretationActual());
        if (interpretation == 3 || (interpretation == 2 && static_cast<std::int32_t>(loopMarkerType_) != 0)) {
            loop = false;
        }
    }
    return StoreIfChanged(isLoop_, loop);
}

const TwEmWaveform::LoopType& TwEmWaveform::GetDisplayLoopType() const {
    return StoreIfChanged(displayLoopType_, GetIsLoop() ? loopType_ : kOneShot);
}

const std::int64_t& TwEmWaveform::GetDisplayLoopStart() const {
    return StoreIfChanged(displayLoopStart_, GetIsLoop() ? loopStart_ : std::int64_t{0});
}

const std::int64_t& TwEmWaveform::GetDisplayLoopEnd() const {
    return StoreIfChanged(displayLoopEnd_, GetIsLoop() ? loopEnd_ : std::int64_t{0});
}

double TwEmWaveform::MsecFromSamples(std::int64_t frames, std::uint32_t rate) {
    if (frames <= 0 || rate == 0) {
        return 0.0;
    }
    const double seconds = static_cast<double>(frames) / static_cast<double>(rate);
    const double whole = std::floor(seconds);
    // Four decimals of milliseconds, cut (not rounded) so that lengths never grow by formatting.
    const auto fraction = static_cast<std::int32_t>((seconds - whole) * 10000000.0);
    return whole * 1000.0 + static_cast<double>(fraction) / 10000.0;
}

double TwEmWaveform::GetMsecFromSamples(std::int64_t frames) const {
    return MsecFromSamples(frames, samplingRate_);
}

const double& TwEmWaveform::GetLengthMsec() const {
    return StoreIfChanged(lengthMsec_, MsecFromSamples(sampleFrames_, samplingRate_));
}

const std::string& TwEmWaveform::GetLengthTimeString() const {
    const auto m = static_cast<std::int32_t>(GetLengthMsec());
    const std::int32_t hours = m / 3600000;
    const std::int32_t minutes = m / 60000 - hours * 60;
    const std::int32_t seconds = m / 1000 - (m / 60000) * 60;
    const std::int32_t millis = m % 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d.%03d", hours, minutes, seconds, millis);
    return StoreIfChanged(lengthTimeString_, std::string(text));
}

const std::string& TwEmWaveform::GetLengthTimeSecString() const {
    const double seconds = GetLengthMsec() / 1000.0;
    std::string text = "0";
    if (seconds > 0.0) {
        // Seven decimals beyond the integer digits; to_chars keeps the text free of the process locale.
        const int precision = std::max(1, static_cast<int>(std::log10(seconds) + 1.0) + 7);
        char buffer[64];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::general, precision);
        text.assign(buffer, result.ptr);
    }
    return StoreIfChanged(lengthTimeSecString_, std::move(text));
}

const std::int64_t& TwEmWaveform::GetSampleBytes() const {
    return StoreIfChanged(sampleBytes_, static_cast<std::int64_t>(channels_) * (bitsPerSamples_ / 8));
}

const std::int64_t& TwEmWaveform::GetTotalSampleBytes() const {
    return StoreIfChanged(totalSampleBytes_, GetSampleBytes() * sampleFrames_);
}

const vyr_time& TwEmWaveform::GetLocalFileLastWriteTime() const {
    vyr_time time;
    if (srcFileAbsolutePath_.empty() || !vyr_time::GetFileModifiedTime(srcFileAbsolutePath_, time)) {
        time = vyr_time();
    }
    return StoreIfChanged(localFileLastWriteTime_, time);
}

std::int64_t TwEmWaveform::GetLoopRange(LoopType& type, std::int64_t& start, std::int64_t& end) const {
    if (GetReloopEnableFlag()) {
        type = GetReloopType();
        start = GetReloopStart();
        end = GetReloopEnd();
    } else if (GetIsLoop()) {
        type = loopType_;
        start = loopStart_;
        end = loopEnd_;
    } else {
        type = kOneShot;
        start = 0;
        end = 0;
    }
    end = std::min(end, sampleFrames_);
    if (start >= end) {
        type = kOneShot;
    }
    return sampleFrames_;
}

std::string TwEmWaveform::GetLipSyncJsonFilePath() const {
    const std::string& name = GetName();
    const std::string& path = srcFileAbsolutePath_;
    if (lipSyncJsonFileName_.empty() || path.empty() || path.size() < name.size() ||
        path.compare(path.size() - name.size(), name.size(), name) != 0) {
        return std::string();
    }
    return path.substr(0, path.size() - name.size()) + lipSyncJsonFileName_;
}

int TwEmWaveform::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    if (key == "ReloopStart" || key == "ReloopEnd") {
        std::int64_t v = 0;
        if (!TryReadInteger(value, v)) {
            return 1;
        }
        const std::int64_t start = GetReloopStart();
        const std::int64_t end = GetReloopEnd();
        const bool together = GetReloopChanFlag();
        if (key == "ReloopStart") {
            if (together ? end - start + v > sampleFrames_ : v > end) {
                return 1;
            }
        } else {
            if (together ? start - end + v < 0 : v < start) {
                return 1;
            }
            if (static_cast<float>(v) > static_cast<float>(sampleFrames_)) {
                return 1;
            }
        }
    }
    return TwEmMaterial::ValidateFieldValue(key, value);
}

bool TwEmWaveform::IsFieldVisible(const std::string& key) const {
    if (key == "OutputDeviceCategory" || key == "OutputPort") {
        // Outside a project the waveform is shown as in a new project, whose method is 1.
        const TwEmProjectV2* project = FindProjectOfTree(this);
        const bool multiOutputBus =
            project == nullptr ||
            project->GetMixerOperationMethod() == TwEmProjectV2::MixerOperationMethod::MultiOutputBus;
        return key == "OutputDeviceCategory" ? multiOutputBus : !multiOutputBus;
    }
    return TwEmMaterial::IsFieldVisible(key);
}

TypeKey TwEmWaveform::StaticType() {
    return TypeKeyOf<TwEmWaveform>();
}
const char* TwEmWaveform::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmWaveform";
}
const char* TwEmWaveform::StaticBaseName() {
    return "Material";
}
Pelago2Object* TwEmWaveform::Create() {
    return new TwEmWaveform();
}
