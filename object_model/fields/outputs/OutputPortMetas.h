#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmOutputPort: factory, default-value object, its three enumerations (port type,
// fallback behaviour, reserved port names), six fields and eight class attributes. Main thread,
// once, during the start-up registration of all object classes.
void RegisterMetaTwEmOutputPort();

// Registers TwEmOutputPortFolder: factory, default-value object, no fields of its own, the folder's
// display, list and create-menu attributes. Main thread, once, at start-up.
void RegisterMetaTwEmOutputPortFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
