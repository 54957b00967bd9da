#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmPreviewConfig: factory, default-value object, the enumeration
// TwEmPreviewConfig::VeskSoundRendererType, the preview runtime's limits as fields and the class
// attributes. Every text is translated in the plain "QObject" context. Main thread, once, during the
// start-up registration of all object classes.
void RegisterMetaTwEmPreviewConfig();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
