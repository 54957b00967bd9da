#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The registrations of the work units, the placeholders of excluded work units and the work-unit
// folders. Each registers the class's factory, default object, fields and class attributes. Main thread,
// once, at start-up; a repeated call keeps the first registration.

// TwEmWorkUnit: where the unit's file lies, which tool versions wrote it, whose materials it uses.
void RegisterMetaTwEmWorkUnit();
// TwEmWorkUnitFile: the placeholder an excluded work unit leaves in the tree.
void RegisterMetaTwEmWorkUnitFile();
// TwEmWorkUnitFolder and TwEmWorkUnitSubFolder: create work units and sub-folders; their comments and
// sort lists are never written.
void RegisterMetaTwEmWorkUnitFolder();
void RegisterMetaTwEmWorkUnitSubFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
