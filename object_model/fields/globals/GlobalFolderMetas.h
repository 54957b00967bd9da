#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the game variables and of the project-wide folders: the game-variable folder, the
// global TRISK folder and the global folder ("GlobalSettings"). Main thread, at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmGameVariable: "InitValue" (stored while not 0), its own read-only "SwitchType" (always Range)
// and the transient "PreviewWriteValue". Lists TwEmSwitchVariable and TwEmBase as bases.
void RegisterMetaTwEmGameVariable();
// TwEmGameVariableFolder and TwEmGlobalTriskFolder: no fields; create entries of their children.
void RegisterMetaTwEmGameVariableFolder();
void RegisterMetaTwEmGlobalTriskFolder();
// TwEmGlobalFolder: the file-information, version-control and default-mixer fields of its interfaces
// registered again, the configuration limits, its unique id (stored) and its absolute path (read only).
void RegisterMetaTwEmGlobalFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
