#include "object_model/fields/midi/InstrumentNoteEventMeta.h"

#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

constexpr int32_t kInstrumentCategory = 55;
constexpr int32_t kTimePreset = 87;      // TimeMicroMs3600000
constexpr int32_t kMidiBytePreset = 27;  // Int_0_127

}  // namespace

void RegisterMetaTwEmInstrumentNoteEvent() {
    using C = TwEmInstrumentNoteEvent;
    auto meta = BeginEmClassMeta<C>("TwEmInstrumentNoteEvent");
    // The end is an absolute time, not a length; nothing keeps it after the start, and the 0 - 127
    // ranges below are the editor presets' only.
    meta.AddField(make_accessor_field<&C::GetDelayTimeMS, &C::SetDelayTimeMS>(
        "DelayTimeMS", true, true,
        meta.Attrs()
            .Category(kInstrumentCategory)
            .Display(10, 100, kTimePreset, "Start Time", "Start Time of Action (0 - 3600000 [msec])")));
    meta.AddField(make_accessor_field<&C::GetNoteOffTimeMs, &C::SetNoteOffTimeMs>(
        "NoteOffTimeMs", true, true,
        meta.Attrs()
            .Category(kInstrumentCategory)
            .Display(20, 100, kTimePreset, "End Time", "End Time of Action (0 - 3600000 [msec])")));
    meta.AddField(make_accessor_field<&C::GetNoteNo, &C::SetNoteNo>(
        "NoteNo", true, true,
        meta.Attrs()
            .Category(kInstrumentCategory)
            .Display(30, 100, kMidiBytePreset, "Note No.", "Note Number")));
    meta.AddField(make_accessor_field<&C::GetNoteChannel, &C::SetNoteChannel>(
        "NoteChannel", true, true,
        meta.Attrs()
            .Category(kInstrumentCategory)
            .Display(40, 100, kMidiBytePreset, "Note Ch.", "Note Channel")));
    meta.AddField(make_accessor_field<&C::GetNoteVelocity, &C::SetNoteVelocity>(
        "NoteVelocity", true, true,
        meta.Attrs()
            .Category(kInstrumentCategory)
            .Display(50, 100, kMidiBytePreset, "Note Vel.", "Note Velocity")));
    meta.AddField(make_accessor_field<&C::GetWithoutNoteOff, &C::SetWithoutNoteOff>(
        "WithoutNoteOff", true, true,
        meta.Attrs()
            .Category(kInstrumentCategory)
            .Display(60, 100, 8, "Without Note Off",
                     "Does not output note-off events. It will continue to sounds until the cue stops.")));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Note Event"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 145, 100, "Note Event"));
    meta.AddClassAttribute(ClassAttr::Category(kInstrumentCategory));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
