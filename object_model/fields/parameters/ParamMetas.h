#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the parameter objects and the parameter pallet. Each registers the class's
// factory, default-value object and class description; RegisterMetaTwEmParamBase also registers
// TwEmParamBase::ParamType and RegisterMetaTwEmParamSoundRendererBase
// TwEmParamSoundRendererBase::RendererType. Main thread, once each, during the start-up registration
// of all object classes.
void RegisterMetaTwEmParamBase();
void RegisterMetaTwEmParam();
void RegisterMetaTwEmParamPlayerFader();
void RegisterMetaTwEmParamOutputOskelRackNum();
void RegisterMetaTwEmParamSoundRendererBase();
void RegisterMetaTwEmParamSoundRenderer();
void RegisterMetaTwEmParamNativeSoundRenderer();
void RegisterMetaTwEmParamPallet();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
