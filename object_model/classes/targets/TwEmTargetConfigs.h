#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"

// The target configurations of the platforms a project builds data for. Each is a thin class over
// TwEmTargetConfigBase: it gives the platform its own defaults (codecs, Klq-MX rate, forced
// resampling, down-mix), answers whether a speaker setting applies, and two add one member.
// All four class predicates are true.

#define VYR_TARGET_CONFIG_CLASS_BODY(ClassName)   \
public:                                           \
    ClassName();                                  \
    ClassName(const ClassName& other);            \
    ClassName& operator=(const ClassName& other); \
    ~ClassName() override;                        \
    VYR_EM_CLASS_IDENTITY(ClassName)              \
    VYR_EM_CLASS_PREDICATES

// PC: KLQ codecs, forced resampling to 48000 Hz; speaker settings apply.
class TwEmTargetConfigPc : public TwEmTargetConfigBase {
    VYR_TARGET_CONFIG_CLASS_BODY(TwEmTargetConfigPc)
    bool CanUseSpeakerSetting() const override;
};

// PlayStation 4 and 5: KLQ codecs, forced resampling to 48000 Hz, optional personal output.
class TwEmTargetConfigPs4 : public TwEmTargetConfigBase {
    VYR_TARGET_CONFIG_CLASS_BODY(TwEmTargetConfigPs4)
    const bool& GetEnablePersonalOutput() const { return enablePersonalOutput_; }
    void SetEnablePersonalOutput(bool value) { enablePersonalOutput_ = value; }

private:
    bool enablePersonalOutput_ = false;
};

// Nintendo Switch: KLQ codecs, forced resampling to 48000 Hz.
class TwEmTargetConfigSwitch : public TwEmTargetConfigBase {
    VYR_TARGET_CONFIG_CLASS_BODY(TwEmTargetConfigSwitch)
};

// Xbox One and Series: KLQ codecs, forced resampling to 48000 Hz. Its "CanDisplay" field reads its
// own member, which is false and never changes.
class TwEmTargetConfigXboxOne : public TwEmTargetConfigBase {
    VYR_TARGET_CONFIG_CLASS_BODY(TwEmTargetConfigXboxOne)
    const bool& GetCanDisplay() const { return canDisplay_; }

private:
    bool canDisplay_ = false;
};

// Android: Klq-MX at 44100 Hz, forced resampling on at 44100 Hz, stereo down-mix.
class TwEmTargetConfigAndroid : public TwEmTargetConfigBase {
    VYR_TARGET_CONFIG_CLASS_BODY(TwEmTargetConfigAndroid)
};

// iPhone: Klq-MX at 44100 Hz, forced resampling off (22050 Hz), stereo down-mix.
class TwEmTargetConfigiPhone : public TwEmTargetConfigBase {
    VYR_TARGET_CONFIG_CLASS_BODY(TwEmTargetConfigiPhone)
};

// macOS: the base defaults.
class TwEmTargetConfigMacOSX : public TwEmTargetConfigBase {
    VYR_TARGET_CONFIG_CLASS_BODY(TwEmTargetConfigMacOSX)
};

// WebGL: AAC (M4A) for every codec choice.
class TwEmTargetConfigWebGl : public TwEmTargetConfigBase {
    VYR_TARGET_CONFIG_CLASS_BODY(TwEmTargetConfigWebGl)
};

// The generic target: ZQV in memory, KLQ streamed, Klq-MX and forced resampling at 32000 Hz, stereo
// down-mix; speaker settings apply.
class TwEmTargetConfigPublic : public TwEmTargetConfigBase {
    VYR_TARGET_CONFIG_CLASS_BODY(TwEmTargetConfigPublic)
    bool CanUseSpeakerSetting() const override;
};

#undef VYR_TARGET_CONFIG_CLASS_BODY
