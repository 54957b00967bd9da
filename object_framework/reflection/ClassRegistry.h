#pragma once

#include <string_view>
#include <vector>

#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/reflection/MetaInfo.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Pelago {
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Reflection {

// The process-wide class registry.
//
// Filled on the main thread during start-up (one RegisterDefaultValueObject and one
// RegisterClassTypeInfo per class), only read afterwards, emptied on the main thread at shut-down.
// Look-ups may then run on any number of threads at once: the lazily built class views are published
// atomically and built under a lock, and no look-up allocates once a class's view exists (except the
// operations that return a new list or string).
// Misuse is reported by throwing a `const char*` (texts in object_framework/messages/ReflectionMessages.h).

// Describes a class: its key, stored type name, own fields, flat ancestor list, class attributes and
// interface flag (the containers are taken over, the registry owns the attributes). A key or a name
// that is already registered keeps its first entry; the rest of the call still applies (a new name of
// an already registered key is indexed; an already used name keeps its first key). Main thread.
void RegisterClassTypeInfo(const TypeKey& key, const char* typeName, FieldMap fields,
                           std::vector<TypeKey> bases, std::vector<Attribute*> attributes, bool isInterface);

// Records the default-value object of a class (not owned; the registration code keeps it alive).
// The first registration of a key wins. Main thread.
void RegisterDefaultValueObject(const TypeKey& key, const Pelago::Pelago2Object* object);

// The view of the class; throws "unknown type~!!!! GetClassTypeInfo" for an unregistered key and
// "unknown type~!!!! ClassTypeInfo::constracor" when an ancestor is unregistered.
const ClassTypeInfo& GetClassTypeInfo(const TypeKey& key);
// The same without the first throw: found = false and the empty view for an unregistered key.
const ClassTypeInfo& FindClassTypeInfo(const TypeKey& key, bool& found);
// The same, null for an unregistered key.
const ClassTypeInfo* FindClassTypeInfoPtr(const TypeKey& key);
// GetClassTypeInfo(key).GetField(name).
const Field& GetField(const TypeKey& key, std::string_view name);
// The stored type name; empty for TypeKey::Unknown and for an unregistered key.
std::string GetTypeName(const TypeKey& key);
// The key registered under exactly that stored type name, or TypeKey::Unknown.
const TypeKey& FindTypeKeyByName(std::string_view name) noexcept;
// True when key is registered and baseKey is among its listed ancestors (never for key itself).
bool IsDerivedFrom(const TypeKey& key, const TypeKey& baseKey) noexcept;
bool IsClassRegistered(const TypeKey& key) noexcept;
// The interface flag of a registered class; false for an unregistered key.
bool IsInterfaceType(const TypeKey& key) noexcept;
// The keys of every registered class that lists key among its ancestors, in no particular order.
std::vector<TypeKey> GetDerivedTypeKeys(const TypeKey& key);
// The keys of all registered classes, in no particular order.
std::vector<TypeKey> GetRegisteredTypeKeys();
// The recorded default-value object of key, or null. Never throws.
const Pelago::Pelago2Object* FindDefaultValueObject(const TypeKey& key) noexcept;
// Builds the view of every registered class now, so that later look-ups only read. Throws as
// GetClassTypeInfo does when an ancestor is unregistered. Main thread, after registration.
void BuildAllClassTypeInfos();
// Deletes every class and field attribute, then empties the class table, the default-object table
// (the objects themselves are not deleted), the view cache and the name index. Main thread, when no
// other thread uses the registry.
void ClearClassTypeInfos();

}  // namespace Vyrco::Reflection
