#include "object_model/fields/cues/tests/ClassAttributeText.h"

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwListDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

namespace {

using namespace TwAttributes;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

std::string NameOf(const TypeKey& key, const ClassNames& names) {
    for (const auto& [known, name] : names) {
        if (known == key) {
            return name;
        }
    }
    return "?";
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ",") + part;
    }
    return text;
}

std::string Preview(const char* event, const Attribute* attribute) {
    return std::string("preview-") + event + " " +
           std::to_string(static_cast<const TwPreviewUpdateAttribute*>(attribute)->GetMode());
}

}  // namespace

std::string DescribeClassAttribute(const Attribute* attribute, const ClassNames& names) {
    const TypeKey& kind = attribute->GetTypeKey();
    if (kind == TwCreateAttribute::StaticTypeKey()) {
        const auto* entry = static_cast<const TwCreateAttribute*>(attribute);
        return "create " + NameOf(entry->GetChildClass(), names) + " '" + entry->GetDefaultTextUtf8() +
               "' kind " + std::to_string(entry->GetParameterKind()) + " mask " +
               std::to_string(entry->GetComponentMask()) + " max " +
               std::to_string(entry->GetMaximumCount()) +
               (entry->IsEnabled() && entry->IsVisible() ? " on" : " off");
    }
    if (kind == LocalizeTextAttribute::StaticTypeKey()) {
        return "text " + static_cast<const LocalizeTextAttribute*>(attribute)->GetDefaultTextUtf8();
    }
    if (kind == TwObjectDisplayAttribute::StaticTypeKey()) {
        const auto* shown = static_cast<const TwObjectDisplayAttribute*>(attribute);
        return "object " + std::to_string(shown->GetOrder()) + " " + std::to_string(shown->GetSecondValue()) +
               " '" + shown->GetDisplayName().toStdString() + "' '" + shown->GetToolTip().toStdString() + "'";
    }
    if (kind == TwDragDropAttribute::StaticTypeKey()) {
        return "drag " + std::to_string(static_cast<const TwDragDropAttribute*>(attribute)->GetKind());
    }
    if (kind == TwListDisplayAttribute::StaticTypeKey()) {
        std::vector<std::string> listed;
        for (const TypeKey& key : static_cast<const TwListDisplayAttribute*>(attribute)->GetClasses()) {
            listed.push_back(NameOf(key, names));
        }
        return "list " + Joined(listed);
    }
    if (kind == TwLinkedFieldAttribute::StaticTypeKey()) {
        const auto* link = static_cast<const TwLinkedFieldAttribute*>(attribute);
        return "linked " + std::to_string(link->GetLinkKind()) + " " +
               NameOf(link->GetReferrerClass(), names) + " " + std::to_string(link->GetFlag() ? 1 : 0) +
               " [" + Joined(link->GetReferrerFields()) + "] " + std::to_string(link->GetMode()) + " " +
               std::to_string(link->GetSecondFlag());
    }
    if (kind == TwCategoryDisplayAttribute::StaticTypeKey()) {
        return "category " +
               std::to_string(static_cast<const TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    if (kind == TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey()) {
        return Preview("create", attribute);
    }
    if (kind == TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey()) {
        return Preview("delete", attribute);
    }
    if (kind == TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey()) {
        return Preview("move", attribute);
    }
    if (kind == TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey()) {
        const auto* change =
            static_cast<const TwPreviewUpdateObjectParameChangeProcessingAttribute*>(attribute);
        const std::string keys = Joined(change->GetFieldKeys());
        return Preview("change", attribute) + (keys.empty() ? "" : " [" + keys + "]");
    }
    return "other";
}

std::vector<std::string> DescribeClassAttributes(const TypeKey& classKey, const ClassNames& names) {
    std::vector<std::string> described;
    for (const Attribute* attribute : GetClassTypeInfo(classKey).GetClassAttributes(false)) {
        described.push_back(DescribeClassAttribute(attribute, names));
    }
    return described;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
