#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/reflection/MetaInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/registration/MetaInitialization.h"
#include "object_model/registration/RegisterAllObjectMetas.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

// Checks shared by the tests of the settings, parameter, project and selector descriptions: what the
// serialisers, views and script commands read from a registered class.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing::ModelChecks {

// The whole start-up registration with the context-marking translator installed first, so every
// translated text reads "<context>|<source>" and every untranslated one its plain source.
using Testing::TranslatedFullMetaFixture;

// A new object made by the factory under the stored type name of class C.
template <class C>
std::unique_ptr<C, TreeDelete> Make() {
    Pelago::Pelago2Object* object = Pelago::Pelago2ObjectFactory::Create(C::StaticTypeName());
    auto* typed = dynamic_cast<C*>(object);
    if (typed == nullptr && object != nullptr) {
        object->DeleteWithChildren();
    }
    return std::unique_ptr<C, TreeDelete>(typed);
}

// The first object of class C in the tree under root (depth first, root included), or null.
template <class C>
C* FindFirst(Pelago::Pelago2Object* root) {
    if (auto* found = dynamic_cast<C*>(root)) {
        return found;
    }
    for (Pelago::Pelago2Object* child = root->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (C* found = FindFirst<C>(child)) {
            return found;
        }
    }
    return nullptr;
}

// The field of the class's own table under key, or null.
inline const Reflection::Field* OwnField(const Reflection::TypeKey& classKey, const char* key) {
    return Reflection::GetClassTypeInfo(classKey).GetOwn().FindOwnField(key);
}

// The display text of an enumeration member: its LocalizeTextAttribute's text, or "<none>".
inline std::string MemberText(const Reflection::TypeKey& enumKey, int32_t value) {
    using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
    const auto* text = static_cast<const LocalizeTextAttribute*>(
        Reflection::EnumTypeInfo::GetEnumTypeInfo(enumKey).GetValueAttribute(
            value, LocalizeTextAttribute::StaticTypeKey()));
    return text == nullptr ? std::string("<none>") : text->GetDefaultText().toStdString();
}

inline bool MemberHidden(const Reflection::TypeKey& enumKey, int32_t value) {
    using TwAttributes::TwEnumDisplayAttribute;
    const auto* display = static_cast<const TwEnumDisplayAttribute*>(
        Reflection::EnumTypeInfo::GetEnumTypeInfo(enumKey).GetValueAttribute(
            value, TwEnumDisplayAttribute::StaticTypeKey()));
    return display != nullptr && !display->IsListed();
}

// The values an editor offers for an enumeration field: members with a display text that no mode-0
// display attribute hides, plus the values that the field's own mode-1 attribute lists again, minus
// those its mode-0 attribute hides; in value order.
inline std::vector<int32_t> OfferedValues(const Reflection::Field& field) {
    using TwAttributes::TwEnumDisplayAttribute;
    const Reflection::TypeKey& enumKey = field.GetType();
    const auto* own = static_cast<const TwEnumDisplayAttribute*>(
        field.GetAttribute(TwEnumDisplayAttribute::StaticTypeKey()));
    auto listed = [&](int32_t value) {
        return own != nullptr &&
               std::find(own->GetValues().begin(), own->GetValues().end(), value) != own->GetValues().end();
    };
    std::vector<int32_t> offered;
    for (int32_t value : Reflection::EnumTypeInfo::GetEnumTypeInfo(enumKey).GetValues()) {
        bool shown = MemberText(enumKey, value) != "<none>" && !MemberHidden(enumKey, value);
        if (own != nullptr && listed(value)) {
            shown = own->IsListed() ? true : false;
        }
        if (shown) {
            offered.push_back(value);
        }
    }
    return offered;
}

// The class attributes of type A in the class's own list, in order.
template <class A>
std::vector<const A*> OwnClassAttributes(const Reflection::TypeKey& classKey) {
    std::vector<const A*> found;
    for (Attribute* attribute :
         Reflection::GetClassTypeInfo(classKey).GetClassAttributes(A::StaticTypeKey(), false)) {
        found.push_back(static_cast<const A*>(attribute));
    }
    return found;
}

// The XML text of object with its children.
inline std::string Xml(Pelago::Pelago2Object* object) {
    return WriteXml(object);
}

// Sets a field from its text form through the registry, as a script command or the property view does.
inline bool SetByText(Pelago::Pelago2Object* object, const char* key, const std::string& text) {
    return Pelago::Pelago2Converter::Convert(object, Reflection::GetClassTypeInfo(object->GetTypeKey()), key,
                                             text);
}

inline std::string TextOf(const Pelago::Pelago2Object* object, const char* key) {
    return Pelago::Pelago2Converter::ToString(object, Reflection::GetClassTypeInfo(object->GetTypeKey()),
                                              key);
}

// The text with the value of every " EmUniqId" attribute blanked: ids are drawn afresh per object.
inline std::string WithoutIds(std::string xml) {
    const std::string key = " EmUniqId=\"";
    for (std::size_t at = xml.find(key); at != std::string::npos; at = xml.find(key, at + 1)) {
        const std::size_t end = xml.find('"', at + key.size());
        xml.erase(at + key.size(), end - at - key.size());
    }
    return xml;
}

// A new object made by the factory under typeName is of that stored type and writes, ids aside, what
// the class's default value object writes.
inline void ExpectFreshObjectEqualsDefaultValueObject(const std::string& typeName) {
    auto object = CreateByName(typeName.c_str());
    ASSERT_NE(object, nullptr) << typeName;
    EXPECT_EQ(object->GetTypeName(), typeName);
    const Pelago::Pelago2Object* defaults = Reflection::FindDefaultValueObject(object->GetTypeKey());
    ASSERT_NE(defaults, nullptr) << typeName;
    ASSERT_NE(defaults, object.get());
    EXPECT_EQ(WithoutIds(WriteXml(object.get())),
              WithoutIds(WriteXml(const_cast<Pelago::Pelago2Object*>(defaults))))
        << typeName;
}

// Whether the field is a text field that holds the empty text; the writer leaves such texts out.
inline bool IsEmptyText(const Pelago::Pelago2Object* object, const Reflection::Field& field) {
    return field.GetType() == Reflection::TypeKey::String() &&
           Pelago::Pelago2Converter::ToString(object, field).empty();
}

// A new object made under typeName writes none of its fields (own and inherited) that are omitted at
// their default, not stored or read only, and every stored, never-omitted field that holds neither an
// object reference nor an empty text. A row filed under a second table key is known to the writer by
// its own key only.
inline void ExpectFreshObjectWritesOnlyAlwaysStoredFields(const std::string& typeName) {
    auto object = CreateByName(typeName.c_str());
    ASSERT_NE(object, nullptr) << typeName;
    const Reflection::ClassTypeInfo& info = Reflection::GetClassTypeInfo(object->GetTypeKey());
    const std::string xml = WriteXml(object.get());
    for (const std::string& name : info.GetFieldNames(true)) {
        const Reflection::Field& field = info.GetField(name);
        if (field.GetName() != name) {
            continue;
        }
        if (field.IsOmitIfDefault() || !field.IsPersistent() || !field.HasSetter()) {
            EXPECT_FALSE(WritesKey(xml, name)) << typeName << " writes " << name << "\n" << xml;
        } else if (!field.GetType().IsPointer() && !IsEmptyText(object.get(), field)) {
            EXPECT_TRUE(WritesKey(xml, name)) << typeName << " drops " << name << "\n" << xml;
        }
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing::ModelChecks
