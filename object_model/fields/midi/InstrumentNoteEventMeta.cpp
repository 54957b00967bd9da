#include "object_model/fields/midi/InstrumentNoteEventMeta.h"

#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {}  // namespace

void RegisterMetaTwEmInstrumentNoteEvent() {
    using C = TwEmInstrumentNoteEvent;
    auto meta = BeginEmClassMeta<C>("TwEmInstrumentNoteEvent");
    // The end is an absolute time, not a length; nothing keeps it after the start, and the 0 - 127
    // ranges below are the editor presets' only.
    meta.AddField(Stored<&C::GetDelayTimeMS, &C::SetDelayTimeMS>(
        meta, "DelayTimeMS",
        {InspectorCategory::Instrument, 10, 100, Preset::TimeMicroMs3600000, "Start Time",
         "Start Time of Action (0 - 3600000 [msec])"}));
    meta.AddField(Stored<&C::GetNoteOffTimeMs, &C::SetNoteOffTimeMs>(
        meta, "NoteOffTimeMs",
        {InspectorCategory::Instrument, 20, 100, Preset::TimeMicroMs3600000, "End Time",
         "End Time of Action (0 - 3600000 [msec])"}));
    meta.AddField(Stored<&C::GetNoteNo, &C::SetNoteNo>(
        meta, "NoteNo",
        {InspectorCategory::Instrument, 30, 100, Preset::Int_0_127, "Note No.", "Note Number"}));
    meta.AddField(Stored<&C::GetNoteChannel, &C::SetNoteChannel>(
        meta, "NoteChannel",
        {InspectorCategory::Instrument, 40, 100, Preset::Int_0_127, "Note Ch.", "Note Channel"}));
    meta.AddField(Stored<&C::GetNoteVelocity, &C::SetNoteVelocity>(
        meta, "NoteVelocity",
        {InspectorCategory::Instrument, 50, 100, Preset::Int_0_127, "Note Vel.", "Note Velocity"}));
    meta.AddField(Stored<&C::GetWithoutNoteOff, &C::SetWithoutNoteOff>(
        meta, "WithoutNoteOff",
        {InspectorCategory::Instrument, 60, 100, Preset::YesNo, "Without Note Off",
         "Does not output note-off events. It will continue to sounds until the cue stops."}));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Note Event"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 145, 100, "Note Event"));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Instrument));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
