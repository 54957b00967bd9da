#pragma once

#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"

// The preview settings of the console, mobile and web targets: a device at an IP address, exactly as
// TwEmTargetPreviewSettingDefault, under a class of their own. Value copies accept only the same class.
#define VYR_PLATFORM_PREVIEW_SETTING(ClassName)                \
    class ClassName : public TwEmTargetPreviewSettingDefault { \
    public:                                                    \
        ClassName();                                           \
        ClassName(const ClassName& other);                     \
        ClassName& operator=(const ClassName& other);          \
        ~ClassName() override;                                 \
        VYR_EM_CLASS_IDENTITY(ClassName)                       \
    };

VYR_PLATFORM_PREVIEW_SETTING(TwEmTargetPreviewSettingSwitch)
VYR_PLATFORM_PREVIEW_SETTING(TwEmTargetPreviewSettingWebGl)
VYR_PLATFORM_PREVIEW_SETTING(TwEmTargetPreviewSettingXboxOne)
VYR_PLATFORM_PREVIEW_SETTING(TwEmTargetPreviewSettingiPhone)
VYR_PLATFORM_PREVIEW_SETTING(TwEmTargetPreviewSettingPs4)
VYR_PLATFORM_PREVIEW_SETTING(TwEmTargetPreviewSettingAndroid)

#undef VYR_PLATFORM_PREVIEW_SETTING
