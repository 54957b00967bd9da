#pragma once

#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the object interfaces whose fields the classes of this family inherit: interface
// flag set, no factory, no default object, an empty base list. Their getters and setters reach the
// interface part of the object they are given. Main thread, at start-up, inside
// RegisterAllObjectMetas; a repeated call keeps the first registration.

// "ObjectColor" (stored, omitted at default) and the read-only "CanEditColor".
void RegisterMetaITwEmColor();
// "BusMap" (reference to TwEmBusMap, stored, omitted at default) with its editor attribute.
void RegisterMetaITwEmBusMapReferenceObject();
// "VersionInfo", "OldVersionInfo", "VersionInfoV3", "FormatVersion", "IsEdited" (never written).
void RegisterMetaITwEmFileInfo();

// "OwnerBlock" (reference to TwEmBlock, not stored).
void RegisterMetaITwEmOwnerBlock();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
