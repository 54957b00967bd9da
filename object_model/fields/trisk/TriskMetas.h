#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the TRISK and of the link to a TRISK. Main thread, at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmTrisk: its four enumerations and fifteen fields; its own "BusMap" entry is not stored, so a
// TRISK's bus map never reaches a file although the interface stores the key.
void RegisterMetaTwEmTrisk();
// TwEmTriskLink: "LinkTrisk" (reference to TwEmTrisk, stored while set).
void RegisterMetaTwEmTriskLink();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
