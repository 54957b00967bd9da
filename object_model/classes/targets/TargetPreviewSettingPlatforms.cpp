#include "object_model/classes/targets/TargetPreviewSettingPlatforms.h"

#define VYR_PLATFORM_PREVIEW_SETTING_IMPL(ClassName, BaseName)         \
    ClassName::ClassName() = default;                                  \
    ClassName::ClassName(const ClassName& other) = default;            \
    ClassName& ClassName::operator=(const ClassName& other) = default; \
    ClassName::~ClassName() = default;                                 \
    VYR_EM_CLASS_IDENTITY_IMPL(ClassName, BaseName)

VYR_PLATFORM_PREVIEW_SETTING_IMPL(TwEmTargetPreviewSettingSwitch, "Switch")
VYR_PLATFORM_PREVIEW_SETTING_IMPL(TwEmTargetPreviewSettingWebGl, "WebGL")
VYR_PLATFORM_PREVIEW_SETTING_IMPL(TwEmTargetPreviewSettingXboxOne, "XboxOne")
VYR_PLATFORM_PREVIEW_SETTING_IMPL(TwEmTargetPreviewSettingiPhone, "iPhone")
VYR_PLATFORM_PREVIEW_SETTING_IMPL(TwEmTargetPreviewSettingPs4, "PS4")
VYR_PLATFORM_PREVIEW_SETTING_IMPL(TwEmTargetPreviewSettingAndroid, "Android")
