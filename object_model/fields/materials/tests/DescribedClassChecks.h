#pragma once

#include <memory>
#include <string>
#include <vector>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// Checks of the described classes that read the registry directly: class attributes as short texts,
// enumeration members by value, objects made by stored type name and read back from XML. The
// fixtures (FullMetaFixture, ModelChecks::TranslatedFullMetaFixture) and the member texts
// (ModelChecks::MemberText) come with ModelMetaChecks.h.

// What the Pelago XML reader makes of a text written by WriteXml: the whole tree it reads (owned) and
// the written object within it (null when the text does not load).
struct ReadBack {
    ObjectPtr tree;
    Pelago::Pelago2Object* object = nullptr;
};
ReadBack ReadXml(const std::string& xml);

// The class's own attributes (bases not searched), in registration order, one short text each:
// "Text:<text>", "Object:<order>,<second>,<name>,<tool tip>", "Drag:<kind>", "List:<class>|<class>",
// "Category:<n>", "Create:<class>,<text>,<parameter kind>,<mask>,<maximum count>,<enabled>,<visible>",
// "Linked:<kind>,<referrer class>,<field>|<field>,<mode>,<second flag>", "OnCreate:<mode>",
// "OnDelete:<mode>", "OnMove:<mode>", "OnChange:<mode>"; any other attribute gives "?". Class names
// are the plain class names of the keys. Texts are as registered (translated where a catalog is
// installed).
std::vector<std::string> DescribeClassAttributes(const Reflection::TypeKey& classKey);

// The member of value `value` of the enumeration registered under enumKey; null when there is none.
const Reflection::EnumMember* FindEnumMember(const Reflection::TypeKey& enumKey, int32_t value);
// The display text of that member (its LocalizeTextAttribute, as registered); null when the member or
// its text is missing.
const Attribute* FindMemberText(const Reflection::TypeKey& enumKey, int32_t value);

// The plain class name of a class key ("TwEmWaveform").
std::string ClassNameOf(const Reflection::TypeKey& key);

// A new object of the class stored under typeName, cast to C; null when the factory makes none or
// another class. The caller owns it.
template <class C>
std::unique_ptr<C> NewObject(const char* typeName) {
    auto object = CreateByName(typeName);
    if (dynamic_cast<C*>(object.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<C>(static_cast<C*>(object.release()));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
