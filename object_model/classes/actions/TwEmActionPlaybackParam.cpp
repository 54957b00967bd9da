#include "object_model/classes/actions/TwEmActionPlaybackParam.h"

#include <mutex>

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/busmaps/ProjectBusMaps.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

constexpr const char* kSendBusNameKey = "SendBusName";
constexpr auto kPlaybackParamAction = static_cast<TwEmActionBase::Actions>(6);
constexpr VyrColor kActionColor(255, 65, 105, 225);

}  // namespace

TwEmActionPlaybackParam::TwEmActionPlaybackParam() {
    SetActionType(kPlaybackParamAction);
    SetObjectColor(kActionColor);
}
TwEmActionPlaybackParam::TwEmActionPlaybackParam(const TwEmActionPlaybackParam& other) = default;
TwEmActionPlaybackParam& TwEmActionPlaybackParam::operator=(const TwEmActionPlaybackParam& other) = default;
TwEmActionPlaybackParam::~TwEmActionPlaybackParam() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionPlaybackParam, "PlaybackParameter")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmActionPlaybackParam, true, false, true, true)

bool TwEmActionPlaybackParam::IsFieldEditable(const std::string& key) const {
    return key != kSendBusNameKey || parameterType_ == kBusSendArbitrary;
}

bool TwEmActionPlaybackParam::IsFieldVisible(const std::string& key) const {
    return key != kSendBusNameKey || parameterType_ == kBusSendArbitrary;
}

TwEmBusMap* const& TwEmActionPlaybackParam::GetBusMap() const {
    TwEmBusMap* found = nullptr;
    for (Pelago2Object* child = GetFirstChild(); child != nullptr && found == nullptr;
         child = child->GetNext()) {
        found = dynamic_cast<TwEmBusMap*>(child);
    }
    return StoreIfChanged(childBusMap_, found);
}

TwEmBusMap* TwEmActionPlaybackParam::GetInheritedBusMap() const {
    return FindProjectTriskGraphBusMap(this);
}

const std::string& TwEmActionPlaybackParam::GetSendBusName() const {
    if (TwEmBusMap* busMap = GetBusMap()) {
        // Written only when it differs, under the cache lock, so that readers of an unchanging
        // project on several threads never write.
        std::lock_guard<std::mutex> lock(Pelago2Object::PathCacheMutex());
        if (busMap->GetDspBusName0() != sendBusName_) {
            busMap->SetDspBusName0(sendBusName_);
        }
    }
    return sendBusName_;
}

void TwEmActionPlaybackParam::SetSendBusName(std::string name) {
    sendBusName_ = std::move(name);
    if (TwEmBusMap* busMap = GetBusMap()) {
        busMap->SetDspBusName0(sendBusName_);
    }
}
