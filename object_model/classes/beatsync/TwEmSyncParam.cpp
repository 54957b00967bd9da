#include "object_model/classes/beatsync/TwEmSyncParam.h"

#include <utility>

#include "object_model/classes/base/CacheStore.h"

using namespace Vyrco::Graphics;

TwEmSyncParam::TwEmSyncParam() = default;
TwEmSyncParam::TwEmSyncParam(const TwEmSyncParam& other) = default;
TwEmSyncParam& TwEmSyncParam::operator=(const TwEmSyncParam& other) = default;
TwEmSyncParam::~TwEmSyncParam() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSyncParam, "SyncParam")

const TwEmSyncParam::SyncParamTypes& TwEmSyncParam::GetSyncType() const {
    return syncType_;
}

void TwEmSyncParam::SetSyncType(SyncParamTypes type) {
    syncType_ = type;
}

namespace {
constexpr int kDefaultBeatCount = 32;
}  // namespace

TwEmBeatSyncParam::TwEmBeatSyncParam() : beatList_(kDefaultBeatCount, 1) {
    SetObjectColor(VyrColor(255, 254, 243, 189));
}

TwEmBeatSyncParam::TwEmBeatSyncParam(const TwEmBeatSyncParam& other) = default;
TwEmBeatSyncParam& TwEmBeatSyncParam::operator=(const TwEmBeatSyncParam& other) = default;
TwEmBeatSyncParam::~TwEmBeatSyncParam() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmBeatSyncParam, "BeatSyncParam")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBeatSyncParam, true, false, true, true)

const bool& TwEmBeatSyncParam::GetCanEditColor() const {
    return canEditColor_;
}

const std::string& TwEmBeatSyncParam::GetBeatListStr() const {
    std::string text;
    text.reserve(beatList_.size());
    for (int32_t beat : beatList_) {
        text.push_back(beat == 1 ? '1' : '0');
    }
    return StoreIfChanged(beatListStr_, std::move(text));
}

bool TwEmBeatSyncParam::TrySetBeatListStr(const std::string& text) {
    // Parse everything before touching the list, so a refused text leaves the old pattern whole.
    std::vector<int32_t> parsed;
    parsed.reserve(text.size());
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        parsed.push_back(c - '0');
    }
    beatList_ = std::move(parsed);
    return true;
}
