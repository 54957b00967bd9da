#pragma once

#include <cstdint>

#include "object_framework/reflection/TypeKey.h"
#include "object_model/registration/ClassMetaBuilder.h"

// Create-menu entries of the project-model classes that hold other objects (cue folders, cue sheets,
// action tracks, selectors and the like). Main thread, during start-up; each returned attribute is
// owned by the caller until handed to ClassMetaBuilder::AddClassAttribute.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CreateMenu {

// An entry creating a `child`, its text translated in the record's context, offered everywhere and
// enabled.
Attribute* Entry(const ClassMetaBuilder& meta, const Reflection::TypeKey& child, const char* text);

// The same with a sub-kind (the created object's kind).
Attribute* EntryOfKind(const ClassMetaBuilder& meta, const Reflection::TypeKey& child, const char* text,
                       int32_t subKind);

// The same for a child of which a parent may hold one object only.
Attribute* SingleEntry(const ClassMetaBuilder& meta, const Reflection::TypeKey& child, const char* text);

// Adds the eight cue-creation entries of the cue containers (a cue of each sequence type, in menu
// order) to the record.
void AddCueEntries(ClassMetaBuilder& meta);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CreateMenu
