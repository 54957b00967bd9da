#include "object_model/fields/actions/MidiActionMetas.h"

#include "object_model/classes/actions/TwEmMidiActions.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

constexpr int32_t kDragDropKind = 17;

// Both actions show the program-change texts for "Value".
constexpr const char* kValueName = "Program Number";
constexpr const char* kValueTip = "MIDI Program Change Value (0-127)";

// The channel and value rows both actions carry, at their own display positions and column widths.
template <class C>
Reflection::Field ChannelField(const ClassMetaBuilder& meta, int32_t order, int32_t width) {
    return Stored<&C::GetChannel, &C::SetChannel>(
        meta, "TargetMIDIChannel",
        {InspectorCategory::MIDI, order, width, Preset::UInt_0_15, "MIDI Channel", "MIDI Channel (1-16)"});
}

template <class C>
Reflection::Field ValueField(const ClassMetaBuilder& meta, int32_t order, int32_t width) {
    return Stored<&C::GetValue, &C::SetValue>(
        meta, "Value", {InspectorCategory::MIDI, order, width, Preset::Int_0_127, kValueName, kValueTip});
}

// Readable for the views, but the colour of a MIDI action is fixed and never written.
void AddColorField(ClassMetaBuilder& meta) {
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetObjectColor>("ObjectColor"));
}

void AddClassHead(ClassMetaBuilder& meta, const char* name, int32_t order) {
    AddBases(meta, {TwEmActionBase::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType()});
    AddShownClassAttributes(meta, name, order, name, kDragDropKind);
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::MIDI));
}

}  // namespace

void RegisterMetaTwEmActionMIDICC() {
    using C = TwEmActionMIDICC;
    auto meta = BeginEmClassMetaPlainContext<C>();
    const ClassMetaBuilder& m = meta;
    AddColorField(meta);
    meta.AddField(ChannelField<C>(m, 120, 121));
    meta.AddField(Stored<&C::GetMIDICC, &C::SetMIDICC>(m, "MIDICC",
                                                       {InspectorCategory::MIDI, 121, 121, Preset::Int_0_127,
                                                        "MIDI CC", "MIDI Control Change Number (0-127)"}));
    meta.AddField(ValueField<C>(m, 122, 121));
    AddClassHead(meta, "MIDI CC", 132);
    meta.Register();
}

void RegisterMetaTwEmActionMIDIProgramChange() {
    using C = TwEmActionMIDIProgramChange;
    auto meta = BeginEmClassMetaPlainContext<C>();
    const ClassMetaBuilder& m = meta;
    AddColorField(meta);
    meta.AddField(ChannelField<C>(m, 120, 120));
    meta.AddField(ValueField<C>(m, 121, 120));
    AddClassHead(meta, "MIDI Program Change", 130);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
