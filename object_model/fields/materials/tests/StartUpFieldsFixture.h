#pragma once

#include <memory>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// Registers the descriptions of the game variable, the material and the sound-generator material,
// whose bases (the switch variable, the two encode-parameter classes) are described elsewhere, and an
// empty record for each of those bases that is not registered yet, so that their class views resolve.
// A base already registered keeps its own record.
void RegisterMetasOfDescribedElsewhereBases();

// An empty class record for C when no description of it is registered yet (its own description, once
// registered, is kept), so that references to C and type tests against it resolve.
template <class C>
void RegisterEmptyRecordIfMissing() {
    if (!IsClassRegistered(C::StaticType())) {
        ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), MetaContext::Plain(), false).Register();
    }
}

// The whole start-up registration plus the classes above.
class StartUpFieldsFixture : public FullMetaFixture {
protected:
    void SetUp() override {
        FullMetaFixture::SetUp();
        RegisterMetasOfDescribedElsewhereBases();
    }
};

// The same with the context-marking translator installed before registration.
class TranslatedStartUpFieldsFixture : public TranslatedMetaFixture {
protected:
    void SetUp() override;
};

// What the Pelago XML reader makes of a text written by WriteXml: the whole tree it reads (owned) and
// the written object within it (null when the text does not load).
struct ReadBack {
    ObjectPtr tree;
    Pelago2Object* object = nullptr;
};
ReadBack ReadXml(const std::string& xml);

// The class's own attributes (bases not searched), in registration order, one short text each:
// "Text:<text>", "Object:<order>,<second>,<name>,<tool tip>", "Drag:<kind>", "List:<class>|<class>",
// "Category:<n>", "Create:<class>,<text>,<parameter kind>,<mask>,<maximum count>,<enabled>,<visible>",
// "Linked:<kind>,<referrer class>,<field>|<field>,<mode>,<second flag>", "OnCreate:<mode>",
// "OnDelete:<mode>", "OnMove:<mode>", "OnChange:<mode>"; any other attribute gives "?". Class names
// are the plain class names of the keys. Texts are as registered (translated where a catalog is
// installed).
std::vector<std::string> DescribeClassAttributes(const TypeKey& classKey);

// The member of value `value` of the enumeration registered under enumKey; null when there is none.
const EnumMember* FindEnumMember(const TypeKey& enumKey, int32_t value);
// The display text of that member (its LocalizeTextAttribute, as registered); null when the member or
// its text is missing.
const Attribute* FindMemberText(const TypeKey& enumKey, int32_t value);
// The text of FindMemberText, or "<none>".
std::string MemberTextOf(const TypeKey& enumKey, int32_t value);

// The plain class name of a class key ("TwEmWaveform").
std::string ClassNameOf(const TypeKey& key);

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
