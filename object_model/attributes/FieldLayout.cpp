#include "object_model/attributes/FieldLayout.h"

#include <algorithm>
#include <map>

#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/attributes/InspectorCategoryTable.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

namespace {

struct ShownField {
    const std::string* key;
    const Field* field;
    const TwFieldDisplayAttribute* display;
    const TwCategoryDisplayAttribute* category;
};

// The shown fields in display order; GetFieldNames is sorted by key, and the stable sort keeps that
// order among equal display orders. The attributes are those of the field the class look-up finds:
// a class that registers a key again decides alone how that field is shown.
std::vector<ShownField> ShownFields(const ClassTypeInfo& info) {
    std::vector<ShownField> shown;
    const auto& names = info.GetFieldNames(true);
    const auto& fields = info.GetOrderedFields();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            fields[i]->GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
        if (display == nullptr || !display->IsShown()) {
            continue;
        }
        const auto* category = static_cast<const TwCategoryDisplayAttribute*>(
            fields[i]->GetAttribute(TwCategoryDisplayAttribute::StaticTypeKey()));
        shown.push_back(ShownField{&names[i], fields[i], display, category});
    }
    std::stable_sort(shown.begin(), shown.end(), [](const ShownField& a, const ShownField& b) {
        return a.display->GetOrder() < b.display->GetOrder();
    });
    return shown;
}

int32_t GridGroupOf(const TwCategoryDisplayAttribute* category) {
    if (category == nullptr) {
        return kOtherCategory;
    }
    const int32_t number = category->GetCategory();
    if (number >= 10 && number <= 12) {
        return kBasicFieldsGroup;
    }
    return GetPropertyGridCategory(number);
}

}  // namespace

std::vector<PropertyGridGroup> BuildPropertyGridGroups(const ClassTypeInfo& info) {
    std::map<int32_t, PropertyGridGroup> groups;
    for (const ShownField& shown : ShownFields(info)) {
        const int32_t number = GridGroupOf(shown.category);
        PropertyGridGroup& group = groups[number];
        group.category = number;
        group.name = GetCategoryName(number);
        group.rows.push_back(PropertyGridRow{*shown.key, shown.field, shown.display});
    }
    std::vector<PropertyGridGroup> result;
    result.reserve(groups.size());
    for (auto& entry : groups) {
        result.push_back(std::move(entry.second));
    }
    return result;
}

std::vector<ListColumn> BuildListColumns(const ClassTypeInfo& info) {
    std::vector<ListColumn> columns;
    for (const ShownField& shown : ShownFields(info)) {
        ListColumn column;
        column.key = *shown.key;
        column.display = shown.display;
        column.width = shown.display->GetWidth();
        if (shown.category == nullptr) {
            column.group = kNoCategoryListGroup;
        } else {
            column.group = shown.category->GetCategory();
            column.groupName = GetCategoryName(column.group);
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
