#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// Registers the class descriptions of this family (the frame fixture registers no class of the model).
void RegisterDescribedFieldMetas();

// A fresh registry (with or without the marking translator) holding the base object, the interfaces,
// the bus maps and the other classes already described, which the classes under test list as bases.
using FieldMetaFixture = RegistryFixture<&RegisterDescribedFieldMetas>;
using TranslatedFieldMetaFixture =
    RegistryFixture<&RegisterDescribedFieldMetas, &MakeContextMarkingTranslator>;

// A record of class C without fields, for a class that the classes under test name (as the target of
// a reference, which the writer stores only for registered classes) and whose own description belongs
// to a later family. Nothing happens when C is already registered.
template <class C>
void RegisterBareRecordForTests(const char* className) {
    if (IsClassRegistered(C::StaticType())) {
        return;
    }
    ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), MetaContext::ForClass(className), false)
        .Register();
}

// The Pelago XML text of object (alone, with its children).
inline std::string WriteXml(Pelago::Pelago2Object* object) {
    auto* writer = new Pelago::Pelago2XmlSerializer(nullptr);
    std::string text;
    EXPECT_TRUE(writer->WriteToString(text, object));
    writer->Release();
    return text;
}

// True when the XML text holds an attribute named key.
inline bool WritesKey(const std::string& xml, const std::string& key) {
    return xml.find(" " + key + "=\"") != std::string::npos;
}

// A new object of the class stored under typeName, owned by the caller.
inline std::unique_ptr<Pelago::Pelago2Object> CreateByName(const char* typeName) {
    return std::unique_ptr<Pelago::Pelago2Object>(Pelago::Pelago2ObjectFactory::Create(typeName));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
