#pragma once

#include <cstdint>

#include "object_framework/reflection/Field.h"
#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/registration/ClassMetaBuilder.h"

// Row builders shared by the registrations of the cue, the track and the waveform region: each call
// is one row of a class's field table. Main thread, during start-up; the attributes go to the Field.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::SequenceRows {

// The display row of a shown field: category, order, width, editor preset, name and tool tip (both
// translated in the record's context).
struct Shown {
    int32_t category;
    int32_t order;
    int32_t width;
    TwAttributes::TwAttributeFieldType preset;
    const char* name;
    const char* tip;
};

inline std::vector<Attribute*> ShownAttributes(const ClassMetaBuilder& meta, const Shown& row) {
    return meta.Attrs()
        .Category(row.category)
        .Display(row.order, row.width, static_cast<int32_t>(row.preset), row.name, row.tip);
}

// A shown field that files keep while it differs from the default object.
template <auto Getter, auto Setter>
Field Stored(const ClassMetaBuilder& meta, const char* key, const Shown& row) {
    return make_accessor_field<Getter, Setter>(key, true, true, ShownAttributes(meta, row));
}

// A read-only field shown with its category.
template <auto Getter>
Field ShownReadOnly(const ClassMetaBuilder& meta, const char* key, const Shown& row) {
    return make_accessor_field_getter<Getter>(key, ShownAttributes(meta, row));
}

// An inherited value the class registers again so that its objects neither write nor show it: the
// display row keeps its order and width, but with preset 0 and empty texts no grouped list takes it.
template <auto Getter, auto Setter>
Field Unshown(const ClassMetaBuilder& meta, const char* key, int32_t order, int32_t width) {
    return make_accessor_field<Getter, Setter>(key, false, true,
                                               meta.Attrs().Display(order, width, 0, "", ""));
}

// A field without any attribute, omitted at default; `stored` says whether files keep it.
template <auto Getter, auto Setter>
Field Bare(const char* key, bool stored) {
    return make_accessor_field<Getter, Setter>(key, stored, true, {});
}

// The ancestors of a track or a region, from the cue synth up, then the interfaces. The category
// holder and the timeline interface they derive from stay out of the list, so searches through the
// bases never reach them.
inline void AddSequenceBases(ClassMetaBuilder& meta) {
    for (const TypeKey& base :
         {TwEmCueSynth::StaticType(), TwEmVoiceParam::StaticType(), TwEmBase::StaticType(),
          ITwEmBusMapReferenceObject::StaticType(), ITwEmTom::StaticType(), ITwEmColor::StaticType(),
          ITwEmOmitable::StaticType(), ITwEmLinkObjectState::StaticType()}) {
        meta.AddBase(base);
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::SequenceRows
