#pragma once

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/fields/interfaces/InterfaceMetas.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// A record of class C without fields, for a class that the classes under test name (as a base, or
// as the target of a reference, which the writer stores only for registered classes) and whose own
// description is tested elsewhere. Nothing happens when C is already registered.
template <class C>
void RegisterBareRecordForTests(const char* className) {
    if (IsClassRegistered(C::StaticType())) {
        return;
    }
    ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), MetaContext::ForClass(className), false)
        .Register();
}

// The root class's record, so that the classes under test resolve their base lists.
inline void RegisterRootRecordForTests() {
    RegisterBareRecordForTests<TwEmBase>("TwEmBase");
}

// A fresh registry (with or without the marking translator) holding the interfaces and the root
// record that every described class lists among its bases.
template <class Base>
class FieldsFixtureOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        RegisterMetaITwEmColor();
        RegisterMetaITwEmBusMapReferenceObject();
        RegisterRootRecordForTests();
    }
};

using FieldsMetaFixture = FieldsFixtureOf<MetaFixture>;
using TranslatedFieldsMetaFixture = FieldsFixtureOf<TranslatedMetaFixture>;

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
