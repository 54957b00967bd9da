#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registration of TwEmUserSettings: factory, default-value object, the enumeration
// TwEmUserSettings::SelectPreviewType, 50 fields (the unique id and the five file-information keys
// again, with this class's own flags) and seven class attributes. Texts are translated in the class's
// own context. Main thread, once, inside RegisterAllObjectMetas; a repeated call keeps the first
// registration.
void RegisterMetaTwEmUserSettings();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
