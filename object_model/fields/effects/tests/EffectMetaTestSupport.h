#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/registration/RegisterAllObjectMetas.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// The whole start-up registration.
using EffectMetaFixture = FullMetaFixture;

// The registration with the context-marking translator installed first.
using TranslatedEffectMetaFixture = TranslatedFullMetaFixture;

// A new object of the class stored as "Vyrco.VyrTonweave.TwCore." + className, cast to C; owned by
// the caller. Fails the test (null) when the factory does not know the name.
template <class C>
std::unique_ptr<C> NewByClassName(const std::string& className) {
    Pelago::Pelago2Object* object =
        Pelago::Pelago2ObjectFactory::Create("Vyrco.VyrTonweave.TwCore." + className);
    EXPECT_NE(object, nullptr) << className;
    return std::unique_ptr<C>(dynamic_cast<C*>(object));
}

// Sets the field `key` of object from text through the registry, as the views and the reader do.
inline bool SetByText(Pelago::Pelago2Object* object, const std::string& key, const std::string& text) {
    return Pelago::Pelago2Converter::Convert(
        object, Reflection::GetClassTypeInfo(object->GetTypeKey()).GetField(key), text);
}

// The field `key` of object as text, read through the registry.
inline std::string GetAsText(const Pelago::Pelago2Object* object, const std::string& key) {
    return Pelago::Pelago2Converter::ToString(
        object, Reflection::GetClassTypeInfo(object->GetTypeKey()).GetField(key));
}

// The stored keys of the object's class whose fields the XML text carries, among `keys`.
inline std::vector<std::string> WrittenAmong(const std::string& xml, const std::vector<std::string>& keys) {
    std::vector<std::string> written;
    for (const std::string& key : keys) {
        if (WritesKey(xml, key)) {
            written.push_back(key);
        }
    }
    return written;
}

// The own editor attribute of the field `key` as the class resolves it; null without one.
inline const TwAttributes::TwFieldEditorAttribute* OwnEditor(const Reflection::TypeKey& type,
                                                             const std::string& key) {
    return static_cast<const TwAttributes::TwFieldEditorAttribute*>(
        Reflection::GetClassTypeInfo(type).GetFieldAttribute(
            key, TwAttributes::TwFieldEditorAttribute::StaticTypeKey()));
}

// One class's own field table as ExpectOwnFields checks it, named for the test's parameter.
struct OwnTable {
    const char* name;
    Reflection::TypeKey (*type)();
    std::span<const ExpectedField> rows;
};

inline std::string OwnTableName(const ::testing::TestParamInfo<OwnTable>& info) {
    return info.param.name;
}

// The display text of member `value` of enumeration E; empty when the member has none.
template <class E>
std::string MemberText(int32_t value) {
    const Reflection::EnumTypeInfo& info =
        Reflection::EnumTypeInfo::GetEnumTypeInfo(Reflection::TypeKeyOf<E>());
    const auto* text = static_cast<const Vyrco::KoggQt::Attributes::LocalizeTextAttribute*>(
        info.GetValueAttribute(value, Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey()));
    return text == nullptr ? std::string() : text->GetDefaultTextUtf8();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
