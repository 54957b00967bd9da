#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the TRISK control classes. Main thread, at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmTriskControl: "ControlId" (stored) and "ControlValue" (never stored).
void RegisterMetaTwEmTriskControl();
// TwEmTriskControlFolder: no fields; bases TwEmBaseFolder, TwEmBase; offers "Create TRISK Control"
// up to 256 times.
void RegisterMetaTwEmTriskControlFolder();

// TwEmTriskGraph: "ControlDestinationType" (stored), the parameter the graph drives.
void RegisterMetaTwEmTriskGraph();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
