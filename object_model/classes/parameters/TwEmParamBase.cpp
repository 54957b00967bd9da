#include "object_model/classes/parameters/TwEmParamBase.h"
TwEmParamPallet::TwEmParamPallet() = default;
TwEmParamPallet::TwEmParamPallet(const TwEmParamPallet& other) = default;
TwEmParamPallet& TwEmParamPallet::operator=(const TwEmParamPallet& other) = default;
TwEmParamPallet::~TwEmParamPallet() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParamPallet, "ParamPallet")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmParamPallet, true, false, true, true)

TwEmParamBase::TwEmParamBase() = default;
TwEmParamBase::TwEmParamBase(const TwEmParamBase& other) = default;
TwEmParamBase& TwEmParamBase::operator=(const TwEmParamBase& other) = default;
TwEmParamBase::~TwEmParamBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParamBase, "Param")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmParamBase, true, false, false, true)

TwEmParam::TwEmParam() = default;
TwEmParam::TwEmParam(const TwEmParam& other) = default;
TwEmParam& TwEmParam::operator=(const TwEmParam& other) = default;
TwEmParam::~TwEmParam() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParam, "Param")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmParam, true, false, false, false)

TwEmParamPlayerFader::TwEmParamPlayerFader() {
    TwEmParamBase::SetParamType(ParamType::PlayerFader);
    TwEmParamBase::SetParamEnableFlag(true);
}
TwEmParamPlayerFader::TwEmParamPlayerFader(const TwEmParamPlayerFader& other) = default;
TwEmParamPlayerFader& TwEmParamPlayerFader::operator=(const TwEmParamPlayerFader& other) = default;
TwEmParamPlayerFader::~TwEmParamPlayerFader() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParamPlayerFader, "PlayerFader")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmParamPlayerFader, true, false, false, true)

TwEmParamOutputOskelRackNum::TwEmParamOutputOskelRackNum() {
    TwEmParamBase::SetParamType(ParamType::OutputOskelRackId);
}
TwEmParamOutputOskelRackNum::TwEmParamOutputOskelRackNum(const TwEmParamOutputOskelRackNum& other) = default;
TwEmParamOutputOskelRackNum& TwEmParamOutputOskelRackNum::operator=(
    const TwEmParamOutputOskelRackNum& other) = default;
TwEmParamOutputOskelRackNum::~TwEmParamOutputOskelRackNum() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParamOutputOskelRackNum, "OutputOskelRackNum")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmParamOutputOskelRackNum, true, false, false, true)

TwEmParamSoundRendererBase::TwEmParamSoundRendererBase() = default;
TwEmParamSoundRendererBase::TwEmParamSoundRendererBase(const TwEmParamSoundRendererBase& other) = default;
TwEmParamSoundRendererBase& TwEmParamSoundRendererBase::operator=(const TwEmParamSoundRendererBase& other) =
    default;
TwEmParamSoundRendererBase::~TwEmParamSoundRendererBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParamSoundRendererBase, "SoundRenderer")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmParamSoundRendererBase, true, false, false, true)

TwEmParamSoundRenderer::TwEmParamSoundRenderer() {
    TwEmParamBase::SetParamType(ParamType::ObjectBasedAudioSoundRendererType);
}
TwEmParamSoundRenderer::TwEmParamSoundRenderer(const TwEmParamSoundRenderer& other) = default;
TwEmParamSoundRenderer& TwEmParamSoundRenderer::operator=(const TwEmParamSoundRenderer& other) = default;
TwEmParamSoundRenderer::~TwEmParamSoundRenderer() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParamSoundRenderer, "SoundRenderer")

TwEmParamNativeSoundRenderer::TwEmParamNativeSoundRenderer() {
    TwEmParamBase::SetParamType(ParamType::NativeSoundRendererType);
}
TwEmParamNativeSoundRenderer::TwEmParamNativeSoundRenderer(const TwEmParamNativeSoundRenderer& other) =
    default;
TwEmParamNativeSoundRenderer& TwEmParamNativeSoundRenderer::operator=(
    const TwEmParamNativeSoundRenderer& other) = default;
TwEmParamNativeSoundRenderer::~TwEmParamNativeSoundRenderer() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmParamNativeSoundRenderer, "NativeSoundRenderer")

const TwEmParamBase::ParamType& TwEmParamBase::GetParamType() const {
    return paramType_;
}

void TwEmParamBase::SetParamType(ParamType type) {
    paramType_ = type;
}

const bool& TwEmParamBase::GetParamEnableFlag() const {
    return paramEnableFlag_;
}

void TwEmParamBase::SetParamEnableFlag(bool enable) {
    paramEnableFlag_ = enable;
}

const TwEmParamSoundRendererBase::RendererType& TwEmParamSoundRendererBase::GetSoundRenderType() const {
    return soundRenderType_;
}

void TwEmParamSoundRendererBase::SetSoundRenderType(RendererType type) {
    soundRenderType_ = type;
}
