#pragma once

#include <string_view>

namespace Vyrco::Reflection {
class ClassTypeInfo;
}

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {
class TwFieldDisplayAttribute;
class TwFieldEditorAttribute;
}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// The editor of a field: the field's own TwFieldEditorAttribute (searched on the class, then on its
// bases), else, when display is given, the editor of the TwAttributeFieldType member whose value is
// display's preset, else null. Returned attributes belong to the registry. Any thread after start-up.
const TwAttributes::TwFieldEditorAttribute* GetFieldEditorAttribute(
    const Reflection::ClassTypeInfo& info, std::string_view fieldKey,
    const TwAttributes::TwFieldDisplayAttribute* display);

// The same, taking the display attribute from the field itself.
const TwAttributes::TwFieldEditorAttribute* GetFieldEditorAttribute(const Reflection::ClassTypeInfo& info,
                                                                    std::string_view fieldKey);

// The editor of the preset that display names; null for a null display attribute, a preset value
// without member or a member without editor.
const TwAttributes::TwFieldEditorAttribute* GetPresetEditorAttribute(
    const TwAttributes::TwFieldDisplayAttribute* display);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
