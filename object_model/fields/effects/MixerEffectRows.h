#pragma once

#include <cstdint>

#include "object_framework/reflection/Field.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/registration/ClassMetaBuilder.h"

// Row-sized builders shared by the registrations of the mixer's effect classes. Main thread, during
// start-up; every attribute built here is owned by the field or record it is handed to.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::MixerEffectRows {

using TwAttributes::TwFieldEditorAttribute;

using namespace FieldRows;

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
    return Row("SideChainInputBus", &TwEmDspFxSideChainInput::GetSideChainInputBus,
               &TwEmDspFxSideChainInput::SetSideChainInputBus, kStored,
               DisplayAttributes(meta, {1000, 200, Preset::None, "Side Chain Input", ""}));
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
