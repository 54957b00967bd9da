#include "object_model/classes/actions/TwEmPlayerActions.h"

using namespace Vyrco::Graphics;

namespace {
constexpr int32_t kOpaque = 255;
}  // namespace

TwEmActionMute::TwEmActionMute() {
    SetActionType(Actions::Mute);
    SetObjectColor(VyrColor(kOpaque, 165, 42, 42));
    SetDelayTimeMS(0.0);
}

TwEmActionMute::TwEmActionMute(const TwEmActionMute& other) = default;
TwEmActionMute& TwEmActionMute::operator=(const TwEmActionMute& other) = default;
TwEmActionMute::~TwEmActionMute() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionMute, "Mute")

TwEmActionPause::TwEmActionPause() {
    SetActionType(Actions::Pause);
    SetObjectColor(VyrColor(kOpaque, 65, 105, 225));
}

TwEmActionPause::TwEmActionPause(const TwEmActionPause& other) = default;
TwEmActionPause& TwEmActionPause::operator=(const TwEmActionPause& other) = default;
TwEmActionPause::~TwEmActionPause() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionPause, "Pause")

TwEmActionStop::TwEmActionStop() {
    SetActionType(Actions::Stop);
    SetObjectColor(VyrColor(kOpaque, 34, 139, 34));
}

TwEmActionStop::TwEmActionStop(const TwEmActionStop& other) = default;
TwEmActionStop& TwEmActionStop::operator=(const TwEmActionStop& other) = default;
TwEmActionStop::~TwEmActionStop() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionStop, "Stop")

TwEmActionResume::TwEmActionResume() {
    SetActionType(Actions::Resume);
    SetObjectColor(VyrColor(kOpaque, 65, 105, 225));
}

TwEmActionResume::TwEmActionResume(const TwEmActionResume& other) = default;
TwEmActionResume& TwEmActionResume::operator=(const TwEmActionResume& other) = default;
TwEmActionResume::~TwEmActionResume() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionResume, "Resume")

TwEmActionPlayerFader::TwEmActionPlayerFader() {
    SetActionType(Actions::PlayerFader);
}

TwEmActionPlayerFader::TwEmActionPlayerFader(const TwEmActionPlayerFader& other) = default;
TwEmActionPlayerFader& TwEmActionPlayerFader::operator=(const TwEmActionPlayerFader& other) = default;
TwEmActionPlayerFader::~TwEmActionPlayerFader() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionPlayerFader, "PlayerFader")
