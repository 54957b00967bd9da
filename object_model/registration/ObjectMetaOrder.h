#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// One call of RegisterAllObjectMetas: the class or interface it registers and its registration.
struct ObjectMetaEntry {
    const char* className;
    // The stored type name where it is not "Vyrco.VyrTonweave.TwCore." followed by the class name;
    // null otherwise.
    const char* storedTypeName = nullptr;
    bool isInterface = false;
    // Registers the class's description (RegisterMeta<class name>). Main thread.
    void (*registerMeta)() = nullptr;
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

// The entry of the class; throws std::invalid_argument naming a class that the order does not list.
const ObjectMetaEntry& FindObjectMetaEntry(std::string_view className);

// Part of the model, for tests and tools that need a few classes: the registration of each named class
// in the given order, or of every entry of the order from the first named class through the last.
// Throw std::invalid_argument for a name the order does not list (and for a range that ends before it
// starts) before registering anything of that name. Main thread, after InitializeMetaFrame.
void RegisterObjectMetas(std::initializer_list<std::string_view> classNames);
void RegisterObjectMetaRange(std::string_view firstClassName, std::string_view lastClassName);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
