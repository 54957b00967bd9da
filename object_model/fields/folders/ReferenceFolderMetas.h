#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmReferenceTriskFolder (a global TRISK folder variant; its base list names
// TwEmGlobalTriskFolder, whose own registration must also run before the class is first looked up).
// Main thread, once, at start-up.
void RegisterMetaTwEmReferenceTriskFolder();

// Registers TwEmReferenceFolder (lists folders, creates nothing). Main thread, once, at start-up.
void RegisterMetaTwEmReferenceFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
