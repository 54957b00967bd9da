#include "object_model/fields/midi/MidiMaterialMetas.h"

#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/midi/TwEmMIDI.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using E = TwEmWaveformEncodeParamCommon;

constexpr int32_t kFilePathPopOnly = 115;

// An encode setting kept readable and writable through the MIDI object's table, but neither shown nor
// stored. Its empty texts go untranslated.
template <auto Getter, auto Setter>
Field EncodeSetting(const char* key, bool omitIfDefault) {
    return make_accessor_field<Getter, Setter>(
        key, false, omitIfDefault,
        {new TwAttributes::TwFieldDisplayAttribute(0, 0, 0, QString(), QString())});
}

}  // namespace

void RegisterMetaTwEmMIDI() {
    auto meta = BeginEmClassMetaPlainContext<TwEmMIDI>();
    meta.AddField(EncodeSetting<&E::GetStreamType, &E::SetStreamType>("StreamType", true));
    meta.AddField(EncodeSetting<&E::GetEncodeType, &E::SetEncodeType>("EncodeType", true));
    meta.AddField(EncodeSetting<&E::GetKlqQuality, &E::SetKlqQuality>("KlqQuality", true));
    meta.AddField(EncodeSetting<&E::GetInputChannelType, &E::SetInputChannelType>("InputChannelType", true));
    meta.AddField(
        EncodeSetting<&E::GetLoopInterpretation, &E::SetLoopInterpretation>("LoopInterpretation", false));
    meta.AddField(EncodeSetting<&E::GetBatchConvertEnableFlag, &E::SetBatchConvertEnableFlag>(
        "BatchConvertEnableFlag", true));
    meta.AddField(EncodeSetting<&E::GetBatchConvertFile, &E::SetBatchConvertFile>("BatchConvertFile", true));
    meta.AddField(EncodeSetting<&E::GetPrefetchTime, &E::SetPrefetchTime>("PrefetchTime", true));
    meta.AddField(make_accessor_field<&TwEmMIDI::GetMidiPath, &TwEmMIDI::SetMidiPath>(
        "MIDIPath", true, false,
        meta.Attrs().Display(303, 100, kFilePathPopOnly, "MIDI File Path", "MIDI File Path")));
    // Only TwEmBase: the material classes between are not offered to look-ups of a MIDI object.
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("MIDI"));
    meta.AddClassAttribute(new TwAttributes::TwObjectDisplayAttribute(180, 100, QString::fromUtf8("MIDI"),
                                                                      meta.Context().Tr("")));
    meta.AddClassAttribute(ClassAttr::DragDrop(81));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
