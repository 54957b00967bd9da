#pragma once
// A reusable check that every registered class survives the Pelago XML
// format: for each class, create an object by its stored type name, set
// every persistent field that has a setter to a value other than the
// default (from text, through Pelago2Converter), write it, read it back,
// compare every such field's text and the name, and write it again to
// compare the bytes. Test executables of every library can call it and
// assert on the report; it depends on no test framework.
//
// Main thread (it creates objects through the factory and reads the
// registries); the classes must be registered first.

#include <map>
#include <string>
#include <vector>

#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Pelago {

struct Pelago2RoundTripOptions {
    /// Stored type names of classes to leave out.
    std::vector<std::string> skippedTypeNames;
    /// Texts to use instead of the generated ones, keyed by "TypeName.Field"
    /// or by the field name alone (for every class); an empty text leaves
    /// the field at its default.
    std::map<std::string, std::string> fieldTexts;
};

struct Pelago2RoundTripReport {
    /// One line per problem: "<type name>: <what>".
    std::vector<std::string> failures;
    /// Registered classes that the type factory cannot create (abstract
    /// bases), left out by Pelago2RoundTripAllClasses.
    std::vector<std::string> notCreatable;
    /// Classes and fields that went through the round trip.
    int classesChecked = 0;
    int fieldsChecked = 0;

    bool Ok() const { return failures.empty(); }
    /// All failures, one per line.
    std::string ToString() const;
};

/// Round-trips one class. A class the factory cannot create is a failure.
Pelago2RoundTripReport Pelago2RoundTripClass(const Reflection::TypeKey& key,
                                             const Pelago2RoundTripOptions& options = {});

/// Round-trips every registered class that is not an interface, has a
/// stored type name and can be created by the type factory, in the order of
/// their stored type names.
Pelago2RoundTripReport Pelago2RoundTripAllClasses(const Pelago2RoundTripOptions& options = {});

}  // namespace Vyrco::Pelago
