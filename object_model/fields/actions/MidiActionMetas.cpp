#include "object_model/fields/actions/MidiActionMetas.h"

#include "object_model/classes/actions/TwEmMidiActions.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

constexpr int32_t kMidiCategory = 56;
constexpr int32_t kDragDropKind = 17;
constexpr int32_t kUInt0To15 = 137;
constexpr int32_t kInt0To127 = 27;

// Both actions show the program-change texts for "Value".
constexpr const char* kValueName = "Program Number";
constexpr const char* kValueTip = "MIDI Program Change Value (0-127)";

std::vector<Attribute*> MidiAttrs(const ClassMetaBuilder& meta, int32_t order, int32_t width, int32_t preset,
                                  const char* name, const char* tip) {
    return meta.Attrs().Category(kMidiCategory).Display(order, width, preset, name, tip);
}

// The channel and value rows both actions carry, at their own display positions and column widths.
template <class C>
Field ChannelField(const ClassMetaBuilder& meta, int32_t order, int32_t width) {
    return make_accessor_field<&C::GetChannel, &C::SetChannel>(
        "TargetMIDIChannel", true, true,
        MidiAttrs(meta, order, width, kUInt0To15, "MIDI Channel", "MIDI Channel (1-16)"));
}

template <class C>
Field ValueField(const ClassMetaBuilder& meta, int32_t order, int32_t width) {
    return make_accessor_field<&C::GetValue, &C::SetValue>(
        "Value", true, true, MidiAttrs(meta, order, width, kInt0To127, kValueName, kValueTip));
}

// Readable for the views, but the colour of a MIDI action is fixed and never written.
void AddColorField(ClassMetaBuilder& meta) {
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetObjectColor>("ObjectColor"));
}

void AddClassHead(ClassMetaBuilder& meta, const char* name, int32_t order) {
    AddBases(meta, {TwEmActionBase::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType()});
    AddShownClassAttributes(meta, name, order, name, kDragDropKind);
    meta.AddClassAttribute(ClassAttr::Category(kMidiCategory));
}

}  // namespace

void RegisterMetaTwEmActionMIDICC() {
    using C = TwEmActionMIDICC;
    auto meta = BeginEmClassMetaPlainContext<C>();
    const ClassMetaBuilder& m = meta;
    AddColorField(meta);
    meta.AddField(ChannelField<C>(m, 120, 121));
    meta.AddField(make_accessor_field<&C::GetMIDICC, &C::SetMIDICC>(
        "MIDICC", true, true,
        MidiAttrs(m, 121, 121, kInt0To127, "MIDI CC", "MIDI Control Change Number (0-127)")));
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
