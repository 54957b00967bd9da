#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The meta initialisation: fills the reflection registry with everything that describes the project
// model, in this order: the framework's own Pelago2Object, the field-editor presets, the inspector
// category table, the shared enumerations, then every class and interface (RegisterAllObjectMetas).
// Runs once, on the main thread, after the interface language's translations are installed and
// before any project is opened. Nothing in it reports a failure; repeated keys keep their first
// registration.
void InitializeMeta();

// The first four steps of InitializeMeta, without the project model's classes: what InitializeMeta
// runs before RegisterAllObjectMetas, and what tests of single classes start from before they
// register the classes they need. Main thread.
void InitializeMetaFrame();

// Undoes InitializeMeta at shut-down: clears the category table, then the class, name and
// default-object tables, the enumerations, the factory table and the registration census. Main
// thread, when no other thread reads the registry.
void ShutdownMeta();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
