#pragma once

#include "object_model/classes/actions/TwEmActionQuarnEffectBase.h"
#include "object_model/classes/base/EmClassIdentity.h"

// The two haptic effect actions: start an effect of the Quarn haptics middleware (green) or a
// TouchSense effect (lime green). The effect data lives in their base.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmActionQuarnEffect : public TwEmActionQuarnEffectBase {
public:
    // Kind QuarnEffect, colour (0, 255, 0).
    TwEmActionQuarnEffect();
    TwEmActionQuarnEffect(const TwEmActionQuarnEffect& other);
    TwEmActionQuarnEffect& operator=(const TwEmActionQuarnEffect& other);
    ~TwEmActionQuarnEffect() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionQuarnEffect)
};

class TwEmActionHapticTsEffect : public TwEmActionQuarnEffectBase {
public:
    // Kind QuarnTsEffect, colour (50, 205, 50).
    TwEmActionHapticTsEffect();
    TwEmActionHapticTsEffect(const TwEmActionHapticTsEffect& other);
    TwEmActionHapticTsEffect& operator=(const TwEmActionHapticTsEffect& other);
    ~TwEmActionHapticTsEffect() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionHapticTsEffect)
};
