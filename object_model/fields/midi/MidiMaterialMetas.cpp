#include "object_model/fields/midi/MidiMaterialMetas.h"

#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/midi/TwEmMIDI.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using E = TwEmWaveformEncodeParamCommon;

}  // namespace

void RegisterMetaTwEmMIDI() {
    auto meta = BeginEmClassMetaPlainContext<TwEmMIDI>();
    meta.AddField(Hidden<&E::GetStreamType, &E::SetStreamType>("StreamType", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&E::GetEncodeType, &E::SetEncodeType>("EncodeType", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&E::GetKlqQuality, &E::SetKlqQuality>("KlqQuality", kUnstoredOmitAtDefault));
    meta.AddField(
        Hidden<&E::GetInputChannelType, &E::SetInputChannelType>("InputChannelType", kUnstoredOmitAtDefault));
    meta.AddField(
        Hidden<&E::GetLoopInterpretation, &E::SetLoopInterpretation>("LoopInterpretation", kUnstored));
    meta.AddField(Hidden<&E::GetBatchConvertEnableFlag, &E::SetBatchConvertEnableFlag>(
        "BatchConvertEnableFlag", kUnstoredOmitAtDefault));
    meta.AddField(
        Hidden<&E::GetBatchConvertFile, &E::SetBatchConvertFile>("BatchConvertFile", kUnstoredOmitAtDefault));
    meta.AddField(Hidden<&E::GetPrefetchTime, &E::SetPrefetchTime>("PrefetchTime", kUnstoredOmitAtDefault));
    meta.AddField(Stored<&TwEmMIDI::GetMidiPath, &TwEmMIDI::SetMidiPath>(
        meta, "MIDIPath", {303, 100, Preset::FilePath_PopOnly, "MIDI File Path", "MIDI File Path"},
        kStoredAlways));
    // Only TwEmBase: the material classes between are not offered to look-ups of a MIDI object.
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("MIDI"));
    meta.AddClassAttribute(new TwAttributes::TwObjectDisplayAttribute(180, 100, QString::fromUtf8("MIDI"),
                                                                      meta.Context().Tr("")));
    meta.AddClassAttribute(ClassAttr::DragDrop(81));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
