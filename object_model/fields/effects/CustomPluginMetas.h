#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the plug-in effects. Main thread, once at start-up, inside RegisterAllObjectMetas;
// a repeated call keeps the first registration.

// TwEmDspFxCustomPlugin: the plug-in kind enumeration DspFxPluginType, the effect and vendor names
// stored again, both parameter lists, preset, program and the unstored instance id. No attributes.
void RegisterMetaTwEmDspFxCustomPlugin();
// TwEmDspFxCustomPluginOskel: the renderer's own plug-in effects fix their vendor name and plug-in
// kind (read-only, unstored) and keep the parameter list out of the file (their typed fields carry it).
void RegisterMetaTwEmDspFxCustomPluginOskel();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
