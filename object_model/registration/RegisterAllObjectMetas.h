#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers every object class and interface of the project model in the fixed order of the model's
// registration list (GetObjectMetaOrder). Main thread, at start-up, after the shared
// enumerations.
void RegisterAllObjectMetas();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
