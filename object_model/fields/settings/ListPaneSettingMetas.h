#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the list-pane settings tree of the per-user application settings. The three
// classes derive from Pelago2Object directly and list no base. Main thread, at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmListPaneDisplayItemSettings: list-pane kind, hierarchy and filter flags and the filter set, each
// stored only while it differs from the new object's value; none shown in the property views.
void RegisterMetaTwEmListPaneDisplayItemSettings();
// TwEmListPaneDisplayItemSettingsFolder and TwEmListPaneSettings: no fields.
void RegisterMetaTwEmListPaneDisplayItemSettingsFolder();
void RegisterMetaTwEmListPaneSettings();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
