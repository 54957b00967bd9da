#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"

// A named limit on the number of voices that may sound at once; voice-parameter objects refer to one
// through their "VoiceLimitGroup" field.
class TwEmVoiceLimitGroup : public TwEmBase {
public:
    // One voice.
    TwEmVoiceLimitGroup();
    TwEmVoiceLimitGroup(const TwEmVoiceLimitGroup& other);
    TwEmVoiceLimitGroup& operator=(const TwEmVoiceLimitGroup& other);
    ~TwEmVoiceLimitGroup() override;

    VYR_EM_CLASS_IDENTITY(TwEmVoiceLimitGroup)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    const std::int32_t& GetVoiceLimitNum() const { return voiceLimitNum_; }
    void SetVoiceLimitNum(std::int32_t count) { voiceLimitNum_ = count; }

private:
    std::int32_t voiceLimitNum_ = 1;
};
