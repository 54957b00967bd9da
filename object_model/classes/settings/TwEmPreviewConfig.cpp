#include "object_model/classes/settings/TwEmPreviewConfig.h"

TwEmPreviewConfig::TwEmPreviewConfig() = default;
TwEmPreviewConfig::TwEmPreviewConfig(const TwEmPreviewConfig& other) = default;
TwEmPreviewConfig& TwEmPreviewConfig::operator=(const TwEmPreviewConfig& other) = default;
TwEmPreviewConfig::~TwEmPreviewConfig() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmPreviewConfig, "PreviewConfig")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmPreviewConfig, false, false, false, false)

TwEmBuildCueInfo::TwEmBuildCueInfo() = default;
TwEmBuildCueInfo::TwEmBuildCueInfo(const TwEmBuildCueInfo& other) = default;
TwEmBuildCueInfo& TwEmBuildCueInfo::operator=(const TwEmBuildCueInfo& other) = default;
TwEmBuildCueInfo::~TwEmBuildCueInfo() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmBuildCueInfo, "BuildCueInfo")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBuildCueInfo, false, false, false, false)
