#pragma once

#include <cstdint>
#include <initializer_list>

#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Rows that several action registrations share. Main thread, during start-up.

// The read-only, unstored colour that most actions register over the action base's settable one, so
// that an action's colour can be read but not set through the registry.
inline void AddReadOnlyColour(ClassMetaBuilder& meta) {
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetObjectColor>("ObjectColor"));
}

// The base list of an action: the intermediate bases given (nearest first), then the action base,
// TwEmBase and the colour interface.
inline void AddActionBases(ClassMetaBuilder& meta,
                           std::initializer_list<Reflection::TypeKey> intermediateBases = {}) {
    AddBases(meta, intermediateBases);
    AddBases(meta, {TwEmActionBase::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType()});
}

// The shown fade time of class C, stored and left out at its default (0 to 60000 milliseconds).
template <class C>
void AddShownFadeTime(ClassMetaBuilder& meta) {
    meta.AddField(FieldRows::Row<&C::GetFadeTime, &C::SetFadeTime>(
        "FadeTime", FieldRows::kStored,
        meta.Attrs()
            .Category(TwAttributes::InspectorCategory::Fade)
            .Display(140, 120, FieldRows::Preset::TimeMs60000, "Fade Time", "Fade Time (0 - 60000 [msec])")));
}

// An intermediate action base: factory, default object and a record with no field and no class
// attribute of its own, so that its subclasses' look-ups pass through it to the action base.
template <class C>
void RegisterBareActionBase(const char* className) {
    auto meta = BeginEmClassMeta<C>(className);
    AddActionBases(meta);
    meta.Register();
}

// What distinguishes the two label actions.
struct LabelActionRow {
    const char* className;
    const char* key;        // the label field's key, what files hold
    const char* labelName;  // its display name and tool tip
    const char* toolTip;
    TwAttributes::InspectorCategory category;  // of the label field and of the class
    const char* caption;                       // class display text and object display name
    int32_t order;                             // object display order
    int32_t dragDrop;
};

// A label action of class C: the read-only colour, then the reference to the selector label through
// Getter and Setter, written whenever a label is set, whatever the default object holds.
template <class C, auto Getter, auto Setter>
void RegisterLabelAction(const LabelActionRow& row,
                         std::initializer_list<Reflection::TypeKey> intermediateBases) {
    auto meta = BeginEmClassMeta<C>(row.className);
    AddReadOnlyColour(meta);
    meta.AddField(FieldRows::Row<Getter, Setter>(
        row.key, FieldRows::kStoredAlways,
        meta.Attrs()
            .Category(row.category)
            .Display(100, 70, FieldRows::Preset::TwEmSelectorLabel, row.labelName, row.toolTip)));
    AddActionBases(meta, intermediateBases);
    AddShownClassAttributes(meta, row.caption, row.order, row.caption, row.dragDrop);
    AddClassCategories(meta, {row.category});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
