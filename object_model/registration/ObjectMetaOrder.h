#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// One call of RegisterAllObjectMetas: the class or interface it registers.
struct ObjectMetaEntry {
    const char* className;
    // The stored type name where it is not "Vyrco.VyrTonweave.TwCore." followed by the class name;
    // null otherwise.
    const char* storedTypeName = nullptr;
    bool isInterface = false;
};

// The 248 registrations of the project model in their fixed call order (TwEmCueSynthCue appears
// twice: its second registration is dropped by the first-wins rule). Any thread.
std::span<const ObjectMetaEntry> GetObjectMetaOrder() noexcept;

// The stored type name of an entry.
std::string GetStoredTypeName(const ObjectMetaEntry& entry);

// The class names of the order, once each and in order, whose stored type name has no registered class
// record: after RegisterAllObjectMetas this is empty unless a registration went missing. Main thread,
// after registration.
std::vector<std::string> FindUnregisteredObjectMetas();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
