#pragma once

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/fields/interfaces/InterfaceMetas.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// The root class's record, so that the classes under test resolve their base lists. It carries no
// fields: the base object's own fields are described and tested with that class.
inline void RegisterRootRecordForTests() {
    if (IsClassRegistered(TwEmBase::StaticType())) {
        return;
    }
    ClassMetaBuilder(TwEmBase::StaticType(), TwEmBase::StaticTypeName(), MetaContext::ForClass("TwEmBase"),
                     false)
        .Register();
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
