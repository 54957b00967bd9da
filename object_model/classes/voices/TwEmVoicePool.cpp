#include "object_model/classes/voices/TwEmVoicePool.h"

#include "object_model/classes/base/VariantReading.h"

using namespace Vyrco::Pelago;

TwEmVoicePool::TwEmVoicePool() = default;
TwEmVoicePool::TwEmVoicePool(const TwEmVoicePool& other) = default;
TwEmVoicePool& TwEmVoicePool::operator=(const TwEmVoicePool& other) = default;
TwEmVoicePool::~TwEmVoicePool() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmVoicePool, "VoicePool")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmVoicePool, true, true, true, true)

int TwEmVoicePool::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    const bool checked = key == "MinChannels" || key == "MaxChannels" || key == "VoicePoolCodecType";
    if (!checked) {
        return TwEmBase::ValidateFieldValue(key, value);
    }
    std::int64_t number = 0;
    if (!TryReadInteger(value, number)) {
        return 1;
    }
    // Compared as the whole number an edit would store (int, like the members).
    const std::int32_t proposed = static_cast<std::int32_t>(number);
    if (key == "MinChannels") {
        return proposed > maxChannels_ ? 1 : 0;
    }
    if (key == "MaxChannels") {
        return proposed < minChannels_ ? 1 : 0;
    }
    return proposed != static_cast<std::int32_t>(VoicePoolCodecType::Klq) ? 1 : 0;
}
