#include "object_model/classes/effects/TwEmDspFxParamBase.h"

TwEmDspFxParamBase::TwEmDspFxParamBase() {
    SetComment(std::string());
    SetDisplayName(std::string());
}
TwEmDspFxParamBase::TwEmDspFxParamBase(const TwEmDspFxParamBase& other) = default;
TwEmDspFxParamBase& TwEmDspFxParamBase::operator=(const TwEmDspFxParamBase& other) = default;
TwEmDspFxParamBase::~TwEmDspFxParamBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxParamBase, "DspFxParam")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmDspFxParamBase, false, false, false, false)

bool TwEmDspFxParamBase::IsBypassField(const std::string&) const {
    return false;
}

TwEmDspFxTgtBase::TwEmDspFxTgtBase() = default;
TwEmDspFxTgtBase::TwEmDspFxTgtBase(const TwEmDspFxTgtBase& other) = default;
TwEmDspFxTgtBase& TwEmDspFxTgtBase::operator=(const TwEmDspFxTgtBase& other) = default;
TwEmDspFxTgtBase::~TwEmDspFxTgtBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxTgtBase, "DspFxTgt")

bool TwEmDspFxTgtBase::IsBypassField(const std::string&) const {
    return true;
}
