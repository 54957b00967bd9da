#include "object_model/classes/actions/TwEmActionQuarnEffects.h"

using namespace Vyrco::Graphics;

TwEmActionQuarnEffect::TwEmActionQuarnEffect() {
    SetActionType(Actions::QuarnEffect);
    SetObjectColor(VyrColor(255, 0, 255, 0));
}

TwEmActionQuarnEffect::TwEmActionQuarnEffect(const TwEmActionQuarnEffect& other) = default;
TwEmActionQuarnEffect& TwEmActionQuarnEffect::operator=(const TwEmActionQuarnEffect& other) = default;
TwEmActionQuarnEffect::~TwEmActionQuarnEffect() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionQuarnEffect, "QuarnEffect")

TwEmActionHapticTsEffect::TwEmActionHapticTsEffect() {
    SetActionType(Actions::QuarnTsEffect);
    SetObjectColor(VyrColor(255, 50, 205, 50));
}

TwEmActionHapticTsEffect::TwEmActionHapticTsEffect(const TwEmActionHapticTsEffect& other) = default;
TwEmActionHapticTsEffect& TwEmActionHapticTsEffect::operator=(const TwEmActionHapticTsEffect& other) =
    default;
TwEmActionHapticTsEffect::~TwEmActionHapticTsEffect() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionHapticTsEffect, "TouchSenseEffect")
