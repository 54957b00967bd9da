#pragma once

#include "object_model/fields/actions/ActionMetas.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// Every action registration built so far, in the start-up order's relative order.
inline void RegisterActionClasses() {
    RegisterMetaTwEmActionBase();
    RegisterMetaTwEmPlayerActionBase();
    RegisterMetaTwEmActionMixerBase();
    RegisterMetaTwEmActionSelectorBase();
    RegisterMetaTwEmActionAutomationStart();
    RegisterMetaTwEmActionNextDestinationBlock();
    RegisterMetaTwEmActionHapticTsEffect();
    RegisterMetaTwEmActionQuarnBase();
    RegisterMetaTwEmActionQuarnEffect();
    RegisterMetaTwEmActionQuarnStop();
    RegisterMetaTwEmActionMute();
    RegisterMetaTwEmActionPause();
    RegisterMetaTwEmActionPlaybackParam();
    RegisterMetaTwEmActionPlayerFader();
    RegisterMetaTwEmActionResume();
    RegisterMetaTwEmActionSetSelectorLabel();
    RegisterMetaTwEmActionStop();
    RegisterMetaTwEmActionStart();
    RegisterMetaTwEmActionSetGlobalReferenceLabel();
    RegisterMetaTwEmActionApplyMixerSnapshot();
    RegisterMetaTwEmActionQuarnEffectBase();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
