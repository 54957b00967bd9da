#include "object_model/fields/materials/tests/DescribedClassChecks.h"

#include <cctype>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

namespace {

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : "|") + part;
    }
    return text;
}

std::string Describe(const Attribute* attribute) {
    using namespace TwAttributes;
    using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
    const TypeKey& key = attribute->GetTypeKey();
    const auto is = [&key](const TypeKey& other) { return key == other; };
    const auto number = [](auto value) { return std::to_string(value); };
    if (is(LocalizeTextAttribute::StaticTypeKey())) {
        return "Text:" + static_cast<const LocalizeTextAttribute*>(attribute)->GetDefaultTextUtf8();
    }
    if (is(TwObjectDisplayAttribute::StaticTypeKey())) {
        const auto* a = static_cast<const TwObjectDisplayAttribute*>(attribute);
        return "Object:" + number(a->GetOrder()) + "," + number(a->GetSecondValue()) + "," +
               a->GetDisplayName().toStdString() + "," + a->GetToolTip().toStdString();
    }
    if (is(TwDragDropAttribute::StaticTypeKey())) {
        return "Drag:" + number(static_cast<const TwDragDropAttribute*>(attribute)->GetKind());
    }
    if (is(TwListDisplayAttribute::StaticTypeKey())) {
        std::vector<std::string> names;
        for (const TypeKey& type : static_cast<const TwListDisplayAttribute*>(attribute)->GetClasses()) {
            names.push_back(ClassNameOf(type));
        }
        return "List:" + Joined(names);
    }
    if (is(TwCategoryDisplayAttribute::StaticTypeKey())) {
        return "Category:" + number(static_cast<const TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    if (is(TwCreateAttribute::StaticTypeKey())) {
        const auto* a = static_cast<const TwCreateAttribute*>(attribute);
        return "Create:" + ClassNameOf(a->GetChildClass()) + "," + a->GetDefaultTextUtf8() + "," +
               number(a->GetParameterKind()) + "," + number(a->GetComponentMask()) + "," +
               number(a->GetMaximumCount()) + "," + number(a->IsEnabled()) + "," + number(a->IsVisible());
    }
    if (is(TwLinkedFieldAttribute::StaticTypeKey())) {
        const auto* a = static_cast<const TwLinkedFieldAttribute*>(attribute);
        return "Linked:" + number(a->GetLinkKind()) + "," + ClassNameOf(a->GetReferrerClass()) + "," +
               number(a->GetFlag()) + "," + Joined(a->GetReferrerFields()) + "," + number(a->GetMode()) +
               "," + number(a->GetSecondFlag());
    }
    const std::pair<const TypeKey&, const char*> previews[] = {
        {TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(), "OnCreate:"},
        {TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey(), "OnDelete:"},
        {TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey(), "OnMove:"},
        {TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), "OnChange:"},
    };
    for (const auto& [previewKey, label] : previews) {
        if (is(previewKey)) {
            return label + number(static_cast<const TwPreviewUpdateAttribute*>(attribute)->GetMode());
        }
    }
    return "?";
}

}  // namespace

std::string ClassNameOf(const TypeKey& key) {
    // The mangled name of a class of the global namespace is its length followed by the name.
    std::string name = key.GetDebugName();
    std::size_t start = 0;
    while (start < name.size() && std::isdigit(static_cast<unsigned char>(name[start])) != 0) {
        ++start;
    }
    return name.substr(start);
}

const EnumMember* FindEnumMember(const TypeKey& enumKey, int32_t value) {
    const EnumTypeInfo* info = EnumTypeInfo::FindEnumTypeInfo(enumKey);
    if (info == nullptr) {
        return nullptr;
    }
    const auto found = info->GetMembers().find(value);
    return found == info->GetMembers().end() ? nullptr : &found->second;
}

const Attribute* FindMemberText(const TypeKey& enumKey, int32_t value) {
    using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
    const EnumMember* member = FindEnumMember(enumKey, value);
    if (member == nullptr) {
        return nullptr;
    }
    for (const Attribute* attribute : member->attributes) {
        if (attribute->GetTypeKey() == LocalizeTextAttribute::StaticTypeKey()) {
            return attribute;
        }
    }
    return nullptr;
}

std::vector<std::string> DescribeClassAttributes(const TypeKey& classKey) {
    std::vector<std::string> texts;
    for (const Attribute* attribute : GetClassTypeInfo(classKey).GetClassAttributes(false)) {
        texts.push_back(Describe(attribute));
    }
    return texts;
}

ReadBack ReadXml(const std::string& xml) {
    Pelago2XmlDeSerializer reader(nullptr);
    ReadBack result;
    result.tree = ObjectPtr(reader.LoadFromMemory(xml));
    // The reader's root holds one tree node per written tree; the object is that node's child.
    if (result.tree != nullptr && result.tree->GetFirstChild() != nullptr) {
        result.object = result.tree->GetFirstChild()->GetFirstChild();
    }
    return result;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
