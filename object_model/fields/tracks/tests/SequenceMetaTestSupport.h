#pragma once

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <QCoreApplication>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/registration/MetaInitialization.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// The class name of a class key (the project model's classes live in the global namespace).
inline std::string ClassNameOf(const Reflection::TypeKey& key) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(key.GetRawType().name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : key.GetRawType().name();
    std::free(demangled);
    return name;
}

inline std::string JoinClassNames(const std::vector<Reflection::TypeKey>& keys) {
    std::string text;
    for (const Reflection::TypeKey& key : keys) {
        text += (text.empty() ? "" : ",") + ClassNameOf(key);
    }
    return text;
}

// One attribute as a line of text: its kind and every value the views read, in a fixed form, so a
// test compares a whole attribute list (order included) against a table of expected lines.
inline std::string DescribeAttribute(const Attribute* attribute) {
    using namespace TwAttributes;
    const Reflection::TypeKey& kind = attribute->GetTypeKey();
    auto number = [](auto value) { return std::to_string(value); };
    if (kind == TwCreateAttribute::StaticTypeKey()) {
        const auto* a = static_cast<const TwCreateAttribute*>(attribute);
        return "Create " + ClassNameOf(a->GetChildClass()) + " \"" + a->GetDefaultText().toStdString() +
               "\" kind " + number(a->GetParameterKind()) + " mask " + number(a->GetComponentMask()) +
               " feature \"" + a->GetFeatureName() + "\" parents [" + JoinClassNames(a->GetParentClasses()) +
               "] max " + number(a->GetMaximumCount()) + " enabled " + number(a->IsEnabled()) + " visible " +
               number(a->IsVisible());
    }
    if (kind == TwLinkedFieldAttribute::StaticTypeKey()) {
        const auto* a = static_cast<const TwLinkedFieldAttribute*>(attribute);
        std::string fields;
        for (const std::string& field : a->GetReferrerFields()) {
            fields += (fields.empty() ? "" : ",") + field;
        }
        return "Linked " + number(a->GetLinkKind()) + " " + ClassNameOf(a->GetReferrerClass()) + " " +
               number(a->GetFlag()) + " [" + fields + "] " + number(a->GetMode()) + " " +
               number(a->GetSecondFlag());
    }
    if (kind == TwObjectDisplayAttribute::StaticTypeKey()) {
        const auto* a = static_cast<const TwObjectDisplayAttribute*>(attribute);
        return "Object " + number(a->GetOrder()) + "/" + number(a->GetSecondValue()) + " \"" +
               a->GetDisplayName().toStdString() + "\" \"" + a->GetToolTip().toStdString() + "\"";
    }
    if (kind == TwListDisplayAttribute::StaticTypeKey()) {
        return "List [" +
               JoinClassNames(static_cast<const TwListDisplayAttribute*>(attribute)->GetClasses()) + "]";
    }
    if (kind == TwDragDropAttribute::StaticTypeKey()) {
        return "DragDrop " + number(static_cast<const TwDragDropAttribute*>(attribute)->GetKind());
    }
    if (kind == TwCategoryDisplayAttribute::StaticTypeKey()) {
        return "Category " + number(static_cast<const TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    if (kind == TwFieldDisplayAttribute::StaticTypeKey()) {
        const auto* a = static_cast<const TwFieldDisplayAttribute*>(attribute);
        return "Display " + number(a->GetOrder()) + "/" + number(a->GetWidth()) + "/" +
               number(a->GetPreset()) + " \"" + a->GetDisplayName().toStdString() + "\" \"" +
               a->GetToolTip().toStdString() + "\"";
    }
    if (kind == TwEnumDisplayAttribute::StaticTypeKey()) {
        const auto* a = static_cast<const TwEnumDisplayAttribute*>(attribute);
        std::string values;
        for (int32_t value : a->GetValues()) {
            values += (values.empty() ? "" : ",") + number(value);
        }
        return "EnumDisplay " + number(a->GetMode()) + " [" + values + "]";
    }
    if (kind == TwFieldEditorAttribute::StaticTypeKey()) {
        const auto* a = static_cast<const TwFieldEditorAttribute*>(attribute);
        return "Editor " + number(static_cast<int>(a->GetEditType())) + " multiEdit " + number(a->IsMultiEdit()) +
               " readOnly " + number(a->IsReadOnly());
    }
    if (const auto* preview = dynamic_cast<const TwPreviewUpdateAttribute*>(attribute)) {
        const char* event =
            kind == TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey()   ? "Create"
            : kind == TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey() ? "Delete"
            : kind == TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey()   ? "Move"
                                                                                      : "Change";
        return std::string("Preview") + event + " " + number(preview->GetMode());
    }
    if (kind == Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey()) {
        return "Text \"" +
               static_cast<const Vyrco::KoggQt::Attributes::LocalizeTextAttribute*>(attribute)
                   ->GetDefaultText()
                   .toStdString() +
               "\"";
    }
    return std::string("Unknown ") + kind.GetDebugName();
}

inline std::vector<std::string> DescribeAttributes(const std::vector<Attribute*>& attributes) {
    std::vector<std::string> lines;
    for (const Attribute* attribute : attributes) {
        lines.push_back(DescribeAttribute(attribute));
    }
    return lines;
}

// The class attributes a class registered itself, described line by line.
inline std::vector<std::string> OwnClassAttributeLines(const Reflection::TypeKey& key) {
    return DescribeAttributes(Reflection::GetClassTypeInfo(key).GetOwn().GetAttributes());
}

// Expects two lists of lines to be equal, naming the first difference.
inline void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "line " << i;
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
