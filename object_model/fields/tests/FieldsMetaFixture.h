#pragma once

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// A record of class C without fields, for a class that the classes under test name (as the target of
// a reference, which the writer stores only for registered classes) and whose own description belongs
// to a later family. Nothing happens when C is already registered.
template <class C>
void RegisterBareRecordForTests(const char* className) {
    if (Reflection::IsClassRegistered(C::StaticType())) {
        return;
    }
    ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), MetaContext::ForClass(className), false)
        .Register();
}

// A fresh registry (with or without the marking translator) holding the base object, the interfaces,
// the bus maps and the other classes already described, which the classes under test list as bases.
using FieldsMetaFixture = FieldMetaFixture;
using TranslatedFieldsMetaFixture = TranslatedFieldMetaFixture;

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
