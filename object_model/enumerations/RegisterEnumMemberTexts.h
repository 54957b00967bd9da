#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers the 32 enumerations shared by several object classes, with their member keys, display
// texts (translated in the interface language installed before the call) and not-listed marks.
// Enumerations already registered keep their first member lists. Main thread, at start-up, after the
// field-editor presets and the inspector category table and before the object classes.
void RegisterEnumMemberTexts();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
