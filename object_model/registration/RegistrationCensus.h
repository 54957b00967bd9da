#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// What the class registrations of this process did, so that a test can tell a registration that went
// missing or was dropped by accident from the intended ones. The registry itself keeps the first
// registration of every key and drops later ones silently; this record makes them visible.
struct RegistrationCensus {
    std::size_t classesRegistered = 0;     // class records accepted (interfaces not counted)
    std::size_t interfacesRegistered = 0;  // interface records accepted
    std::size_t defaultObjectsRegistered = 0;
    std::vector<std::string> droppedClasses;  // stored type names of class records dropped as repeats
    std::vector<std::string> droppedFields;   // "stored type name/field key" of field rows dropped as repeats
};

// The record since the last reset. Main thread.
const RegistrationCensus& GetRegistrationCensus() noexcept;
// Empties the record (with the registry, at shut-down). Main thread.
void ResetRegistrationCensus();

// Class-record accounting used by the registration helpers.
void CountClassRegistration(bool accepted, bool isInterface, const std::string& typeName,
                            const std::vector<Reflection::TypeKey>& bases);
void CountDefaultObjectRegistration(bool accepted);
void CountDroppedField(const std::string& typeName, const std::string& fieldKey);

// "stored type name -> base" (the base by its debug name) for each base of an accepted class record
// that is not a registered class; empty when every base is known. A class with such a base fails its
// first look-up. Main thread, after registration.
std::vector<std::string> FindUnregisteredBases();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
