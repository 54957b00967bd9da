#pragma once

#include <cstdint>
#include <string>

namespace Vyrco::Pelago {

class Pelago2Object;

// Process-wide table from stored type name to factory function, by which readers, the converter and
// the object manager create objects knowing only the name. Holds no objects.
//
// Register and Clear run on the main thread at start-up and shut-down. Create and IsRegistered may run
// on any thread once registration is over (the last-created cache is kept per thread).
class Pelago2ObjectFactory {
public:
    using CreateFunction = Pelago2Object* (*)();

    // Adds the entry; a name that already has one keeps its first function. A null function is ignored.
    static void Register(const char* typeName, CreateFunction function);
    static void Register(std::string typeName, CreateFunction function);
    // A new object made by the registered function (caller owns it); null for an unknown name.
    static Pelago2Object* Create(const char* typeName);
    // The same through a per-thread cache of the last created name, so that repeated creation of one
    // class costs a string comparison.
    static Pelago2Object* Create(const std::string& typeName);
    static bool IsRegistered(const char* typeName);
    static std::uint32_t Count();
    // Removes every entry.
    static void Clear();
    // Registers "Pelago2Object" and describes it to the class registry, unless the name is known.
    static void EnsureBaseTypeRegistered();
};

}  // namespace Vyrco::Pelago
