#include "object_model/classes/targets/TwEmTargetConfigFolder.h"

TwEmTargetConfigFolder::TwEmTargetConfigFolder() = default;
TwEmTargetConfigFolder::TwEmTargetConfigFolder(const TwEmTargetConfigFolder& other) = default;
TwEmTargetConfigFolder& TwEmTargetConfigFolder::operator=(const TwEmTargetConfigFolder& other) = default;
TwEmTargetConfigFolder::~TwEmTargetConfigFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTargetConfigFolder, "TargetConfigs")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTargetConfigFolder, false, false, false, false)
