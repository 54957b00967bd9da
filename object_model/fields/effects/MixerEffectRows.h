#pragma once

#include <cstdint>

#include "object_framework/reflection/Field.h"
#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/registration/ClassMetaBuilder.h"

// Row-sized builders shared by the registrations of the mixer's effect classes. Main thread, during
// start-up; every attribute built here is owned by the field or record it is handed to.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::MixerEffectRows {

using FieldType = TwAttributes::TwAttributeFieldType;
using TwAttributes::TwFieldEditorAttribute;

// A field type number without a registered preset: the rows that carry it bring their own editor.
inline constexpr int32_t kOwnEditorFieldType = 49;

// The display attribute of one row: order, column width, field type, display name, tool tip (both
// texts translated in the class's context).
struct Display {
    int32_t order;
    int32_t width;
    int32_t fieldType;
    const char* name;
    const char* toolTip;
};

inline constexpr int32_t Type(FieldType type) {
    return static_cast<int32_t>(type);
}

// A stored field (persistent; omitted at its default unless told otherwise) shown with its display
// attribute and nothing else.
template <auto Getter, auto Setter>
Reflection::Field Shown(const ClassMetaBuilder& meta, const char* key, const Display& row,
                        bool omitIfDefault = true) {
    return Reflection::make_accessor_field<Getter, Setter>(
        key, true, omitIfDefault,
        meta.Attrs().Display(row.order, row.width, row.fieldType, row.name, row.toolTip));
}

// A stored field in a category, shown with its display attribute.
template <auto Getter, auto Setter>
Reflection::Field ShownIn(const ClassMetaBuilder& meta, int32_t category, const char* key, const Display& row,
                          bool omitIfDefault = true) {
    return Reflection::make_accessor_field<Getter, Setter>(
        key, true, omitIfDefault,
        meta.Attrs().Category(category).Display(row.order, row.width, row.fieldType, row.name, row.toolTip));
}

// A stored field without any attribute (written and read, never shown).
template <auto Getter, auto Setter>
Reflection::Field Unshown(const char* key) {
    return Reflection::make_accessor_field<Getter, Setter>(key, true, true, {});
}

// A numeric editor with value bar whose second range equals its range: not read only. The doubles are
// passed as given, so a caller that means a single-precision step widens it itself.
inline TwFieldEditorAttribute* ValueBarEditor(bool multiEdit, double minimum, double maximum, double step,
                                              uint8_t decimals, double extra) {
    return new TwFieldEditorAttribute("", multiEdit, maximum, minimum, step, decimals, maximum, minimum,
                                      extra, false);
}

// An editor given by its kind and the multi-edit flag only (no range, no texts, never read only).
inline TwFieldEditorAttribute* OfKind(TwFieldEditorAttribute::EditType kind, bool multiEdit) {
    return new TwFieldEditorAttribute(kind, "", multiEdit, false);
}

// "VendorName" registered again by a class over the effect base's key: the virtual getter only, so
// the field is read only, never written, without attributes.
template <class C>
Reflection::Field ReadOnlyVendorName() {
    return Reflection::make_accessor_field_getter<&C::GetVendorName>("VendorName");
}

// "SideChainInputBus" registered again by a renderer effect: stored like the side-chain base's field
// but hidden from the views (field type None, order 1000, no tool tip).
inline Reflection::Field HiddenSideChainInputBus(const ClassMetaBuilder& meta) {
    return Reflection::make_accessor_field(
        "SideChainInputBus", &TwEmDspFxSideChainInput::GetSideChainInputBus,
        &TwEmDspFxSideChainInput::SetSideChainInputBus, true, true,
        meta.Attrs().Display(1000, 200, Type(FieldType::None), "Side Chain Input", ""));
}

// The base list of an effect derived straight from the effect base.
inline void AddEffectBases(ClassMetaBuilder& meta) {
    meta.AddBase(TwEmDspFxBase::StaticType());
    meta.AddBase(TwEmBase::StaticType());
}

// The base list of a renderer effect, most derived first.
inline void AddRendererEffectBases(ClassMetaBuilder& meta) {
    meta.AddBase(TwEmDspFxCustomPluginOskel::StaticType());
    meta.AddBase(TwEmDspFxCustomPlugin::StaticType());
    meta.AddBase(TwEmDspFxSideChainInput::StaticType());
    meta.AddBase(TwEmDspFxBase::StaticType());
    meta.AddBase(TwEmBase::StaticType());
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::MixerEffectRows
