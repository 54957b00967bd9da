#include "object_model/classes/soundprograms/TwEmSoundProgramBank.h"

#include "object_model/classes/base/CacheStore.h"

namespace {
constexpr std::int32_t kSevenBits = 0x7F;
constexpr int kLsbBits = 7;
}  // namespace

TwEmSoundProgramBank::TwEmSoundProgramBank() {
    SetExpand(true);
}
TwEmSoundProgramBank::TwEmSoundProgramBank(const TwEmSoundProgramBank& other) = default;
TwEmSoundProgramBank& TwEmSoundProgramBank::operator=(const TwEmSoundProgramBank& other) = default;
TwEmSoundProgramBank::~TwEmSoundProgramBank() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSoundProgramBank, "SoundProgramBank")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmSoundProgramBank, true, true, true, true)

const std::int32_t& TwEmSoundProgramBank::GetBankIndexMSB() const {
    return StoreIfChanged(msbLsbCache_, (bankIndex_ >> kLsbBits) & kSevenBits);
}

const std::int32_t& TwEmSoundProgramBank::GetBankIndexLSB() const {
    return StoreIfChanged(msbLsbCache_, bankIndex_ & kSevenBits);
}
