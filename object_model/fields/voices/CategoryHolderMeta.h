#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Describes TwEmCategoryHolder: TwEmBase's factory under the holder's stored name (a holder is only
// ever made as part of a derived class), the default object, the base TwEmBase and nineteen fields
// without attributes: "Category0" to "Category15" (stored, omitted when empty), "CategoryObjects" (not
// stored, through the virtual accessors), "EnableDependedParent" and "DependingParent" (stored, omitted
// when false). Main thread, once, at start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmCategoryHolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
