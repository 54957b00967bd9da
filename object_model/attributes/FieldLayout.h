#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vyrco::Reflection {
class ClassTypeInfo;
}
namespace Vyrco::Reflection {
class Field;
}

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

class TwFieldDisplayAttribute;

// How the property grid and the list views lay out the fields of a class, from the fields' category
// and display attributes alone. Fields whose display preset is 0, and fields without display
// attribute, are left out of both. Any thread after start-up; the pointers belong to the registry.

// The group of the basic fields: the categories "Name", "Comments" and "Tag" (10, 11, 12) share it.
inline constexpr int32_t kBasicFieldsGroup = 10;

struct PropertyGridRow {
    std::string key;
    const Reflection::Field* field = nullptr;
    const TwFieldDisplayAttribute* display = nullptr;
};

struct PropertyGridGroup {
    // The category number of the group: the field's category, kBasicFieldsGroup for 10 to 12, and
    // kOtherCategory (114) for fields without category or whose category has no name.
    int32_t category = 0;
    // The group's identity: the category's name.
    std::string name;
    std::vector<PropertyGridRow> rows;  // by display order, then by key
};

// The groups of the property grid for an object of the class, sorted by category number.
std::vector<PropertyGridGroup> BuildPropertyGridGroups(const Reflection::ClassTypeInfo& info);

struct ListColumn {
    std::string key;
    const TwFieldDisplayAttribute* display = nullptr;
    // The column group: the field's category number and name, or kNoCategoryListGroup (9799) with an
    // empty name for a field without category.
    int32_t group = 0;
    std::string groupName;
    // The default width in pixels (the views widen it to fit the title).
    int32_t width = 0;
};

// The field columns of the list views for objects of the class, by display order, then by key.
std::vector<ListColumn> BuildListColumns(const Reflection::ClassTypeInfo& info);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
