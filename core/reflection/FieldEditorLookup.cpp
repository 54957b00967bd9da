#include "core/reflection/FieldEditorLookup.h"

#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

const TwFieldEditorAttribute* GetFieldEditorAttribute(const ClassTypeInfo& info, std::string_view fieldKey,
                                                      const TwFieldDisplayAttribute* display) {
    if (const Attribute* own = info.GetFieldAttribute(fieldKey, TwFieldEditorAttribute::StaticTypeKey())) {
        return static_cast<const TwFieldEditorAttribute*>(own);
    }
    return GetPresetEditorAttribute(display);
}

const TwFieldEditorAttribute* GetFieldEditorAttribute(const ClassTypeInfo& info, std::string_view fieldKey) {
    const auto* display = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute(fieldKey, TwFieldDisplayAttribute::StaticTypeKey()));
    return GetFieldEditorAttribute(info, fieldKey, display);
}

const TwFieldEditorAttribute* GetPresetEditorAttribute(const TwFieldDisplayAttribute* display) {
    if (display == nullptr) {
        return nullptr;
    }
    return TwAttributes::FindPresetEditor(display->GetPreset());
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
