#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/waveforms/WaveformMetas.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

namespace {

// The editor of a field shown nowhere but edited through scripts and dialogs: its kind only.
Attribute* KindEditor(int32_t kind) {
    return new TwFieldEditorAttribute(static_cast<TwFieldEditorAttribute::EditType>(kind), "", true, false);
}

}  // namespace

void RegisterMetaTwEmWaveformEncodeParamCommon() {
    using C = TwEmWaveformEncodeParamCommon;
    using Port = C::MaterialOutputPortType;
    auto meta = BeginEmClassMeta<C>("TwEmWaveformEncodeParamCommon");
    const auto hidden = [] { return new TwEnumDisplayAttribute(0); };
    RegisterEnumType<C::DownMixMode>({
        MakeEnumMember(C::DownMixMode::None, "None", {meta.DisplayText("None")}),
        MakeEnumMember(C::DownMixMode::DownMix, "DownMix", {hidden()}),
        MakeEnumMember(C::DownMixMode::StereoDownMix, "StereoDownMix", {meta.DisplayText("Stereo Downmix")}),
        MakeEnumMember(C::DownMixMode::MonauralDownMix, "MonauralDownMix",
                       {meta.DisplayText("Monaural Downmix")}),
    });
    // The reserved port names of the sound runtime are shown as they are, never translated.
    RegisterEnumType<Port>({
        MakeEnumMember(Port::Default, "Default", {meta.DisplayText("Default"), hidden()}),
        MakeEnumMember(Port::Unset, "Unset", {meta.DisplayText("Not set")}),
        MakeEnumMember(Port::Ambisonics, "Ambisonics", {ClassAttr::FixedText("_ambisonics"), hidden()}),
        MakeEnumMember(Port::Ch7_1_4, "7_1_4", {ClassAttr::FixedText("_7_1_4"), hidden()}),
        MakeEnumMember(Port::OBA, "OBA", {ClassAttr::FixedText("_object_based_audio")}),
        MakeEnumMember(Port::PassThrough, "PassThrough", {ClassAttr::FixedText("_pass_through")}),
        MakeEnumMember(Port::Vizovo, "Vizovo", {hidden()}),
    });
    meta.AddField(Stored<&C::GetOutputPort, &C::SetOutputPort>(
        meta, "OutputPort",
        {InspectorCategory::MaterialOutputPort, 80, 90, Preset::Enum, "Output Port",
         "Sets the output port for the acoustic system that playback the material.\nPlayback on "
         "Ambisonics, "
         "7.1.4, Object-based Audio, or Passthrough, when must be matched to the track's output "
         "port.\nAmbisonics, 7.1.4 is automatically applied when the respective \"Channel configuration\" "
         "is "
         "set in the project settings."}));
    meta.AddField(
        Reflection::make_accessor_field_getter<&C::GetOutputPortTypeActual>("OutputPortActual", {KindEditor(7)}));
    meta.AddField(Stored<&C::GetHrtfType, &C::SetHrtfType>(
        meta, "HrtfType",
        {InspectorCategory::SpatialAudio, 81, 90, Preset::String, "HRTF Type",
         "The type of HRTF to be applied when binaural playback by Raziv uV is enabled.\n- PCN  : "
         "Standard "
         "HRTF, recommended for cases where localization is important.\n- TC4  : HRTF with reduced timbre "
         "change in the frontal direction, recommended for cases where you want to minimize timbre "
         "change.\n- TC4A : Same HRTF as TC4, recommended for cases where you want to have more frontal "
         "localization than TC4."}));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetHrtfTypeActual>("HrtfTypeActual", {KindEditor(0)}));
    meta.AddField(Stored<&C::GetStreamType, &C::SetStreamType>(
        meta, "StreamType",
        {InspectorCategory::Encode, 101, 108, Preset::EnumStreamingType, "Streaming Type",
         "Type of Streaming, On Memory or Streaming from Media (if set to "
         "default then the parent setting is used)"}));
    meta.AddField(Stored<&C::GetEncodeType, &C::SetEncodeType>(
        meta, "EncodeType",
        {InspectorCategory::Encode, 102, 110, Preset::EnumCodec, "Encoding Type",
         "Encoding format of the source waveform file (if set to default "
         "setting then it follows the parent)"}));
    meta.AddField(Row<&C::GetEncodeTypeStm, &C::SetEncodeTypeStm>("EncodeTypeStm", kStored));
    meta.AddField(Stored<&C::GetKlqQuality, &C::SetKlqQuality>(
        meta, "KlqQuality",
        {InspectorCategory::Encode, 103, 112, Preset::KlqQuality, "Encoding Quality",
         "Encoding quality (only for KLQ,KLQ-MX,ATRAC9)"}));
    meta.AddField(Stored<&C::GetInputChannelType, &C::SetInputChannelType>(
        meta, "InputChannelType",
        {InspectorCategory::Encode, 110, 130, Preset::Enum, "Encode input channel",
         "Input channel of the waveform file when encoding. Channel processing "
         "at encoding is performed in the order of \"Encode input channel -> "
         "Downmix -> Target channel limit\"."}));
    meta.AddField(
        Row<&C::GetBatchConvertEnableFlag, &C::SetBatchConvertEnableFlag>("BatchConvertEnableFlag", kStored));
    meta.AddField(Row<&C::GetBatchConvertFile, &C::SetBatchConvertFile>("BatchConvertFile", kStored));
    meta.AddField(Row<&C::GetPrefetchTimeEnableFlag, &C::SetPrefetchTimeEnableFlag>(
        "PrefetchTimeEnableFlag", kStored, {KindEditor(5)}));
    meta.AddField(Stored<&C::GetPrefetchTime, &C::SetPrefetchTime>(
        meta, "PrefetchTime",
        {InspectorCategory::Encode, 160, 130, Preset::PrefetchTime, "Prefetch Time (msec)",
         "The prefetch time when the stream type of the material is "
         "Zero-Latency Stream."}));
    meta.AddField(Stored<&C::GetLoopInterpretation, &C::SetLoopInterpretation>(
        meta, "LoopInterpretation",
        {InspectorCategory::Encode, 300, 112, Preset::EnumLoopLoopInterpretation, "Loop Interpretation",
         "Specifies how to interpret the waveform loop information"}));
    AddBases(meta, {TwEmBase::StaticType()});
    AddClassCategories(meta, {InspectorCategory::MaterialOutputPort, InspectorCategory::SpatialAudio,
                              InspectorCategory::Encode});
    meta.Register();
}

void RegisterMetaTwEmWaveformEncodeParam() {
    using C = TwEmWaveformEncodeParam;
    auto meta = BeginEmClassMeta<C>("TwEmWaveformEncodeParam");
    RegisterClassEnum<C::LoopType>(meta, {{0, "OneShot", "One Shot"}, {1, "Loop", "Loop"}});
    // Without display texts neither marker type is offered for choice; both are still read and written.
    RegisterEnumType<C::LoopMarkerTypes>({MakeEnumMember(C::LoopMarkerTypes::LoopMarker, "LoopMarker"),
                                          MakeEnumMember(C::LoopMarkerTypes::EventMarker, "EventMarker")});
    meta.AddField(Row<&C::GetKlqCutOffFrequencyFlag, &C::SetKlqCutOffFrequencyFlag>(
        "KlqCutOffFrequencyFlag", kStored, {KindEditor(5)}));
    meta.AddField(Stored<&C::GetKlqCutOffFrequency, &C::SetKlqCutOffFrequency>(
        meta, "KlqCutOffFrequency",
        {InspectorCategory::Encode, 252, 160, Preset::KlqCutOffFreq, "KLQ Cutoff Frequency",
         "Cutoff frequency of the low pass filter used by the KLQ encoding. Enabled only if checked. When "
         "the value is outside the valid range [400Hz, Nyquist frequency of the sound material], the "
         "Nyquist frequency of the sound Material is used."}));
    meta.AddField(Stored<&C::GetResamplingRate, &C::SetResamplingRate>(
        meta, "ResamplingRate",
        {InspectorCategory::Encode, 256, 130, Preset::Rate_0_96000, "ReSampling Rate",
         "Resampling rate might this setting is disabled in the resampling-related settings of KLQ-MX and "
         "the target configuration. (1000 - 96000 [Hz])"}));
    meta.AddField(Stored<&C::GetReloopEnableFlag, &C::SetReloopEnableFlag>(
        meta, "ReloopEnableFlag",
        {InspectorCategory::Encode, 310, 110, Preset::DoOrDoNotDo, "Override loop information Flag",
         "Flag that allows to override the loop information from the source waveform"}));
    meta.AddField(Stored<&C::GetReloopType, &C::SetReloopType>(
        meta, "ReloopType",
        {InspectorCategory::Encode, 311, 90, Preset::Enum, "Loop Type",
         "Type of overriding the loop information in waveform"}));
    meta.AddField(Row<&C::GetReloopChanFlag, &C::SetReloopChanFlag>("ReloopChanFlag", kStored));
    meta.AddField(Stored<&C::GetReloopStart, &C::SetReloopStart>(
        meta, "ReloopStart",
        {InspectorCategory::Encode, 312, 100, Preset::UInt_32bit, "Loop Start Position",
         "Start position of overriding the loop information in waveform (Sampling Number)"}));
    meta.AddField(Stored<&C::GetReloopEnd, &C::SetReloopEnd>(
        meta, "ReloopEnd",
        {InspectorCategory::Encode, 313, 100, Preset::UInt_32bit, "Loop End Position",
         "End position of the loop (when overriding the loop information from the source waveform) "
         "(Sampling Number)"}));
    meta.AddField(ShownReadOnly<&C::GetReloopDuration>(
        meta, "ReloopDuration",
        {InspectorCategory::Encode, 314, 100, Preset::PopOnly, "Loop Duration",
         "Duration of the loop (when overriding the loop information from the source "
         "waveform) (Sampling Number)"}));
    meta.AddField(Stored<&C::GetEncodeVolume, &C::SetEncodeVolume>(
        meta, "EncodeVolume",
        {InspectorCategory::Encode, 315, 110, Preset::Gain_0_5, "Encoded Volume",
         "Volume at the time of encoding (0.00 - 5.00)"}));
    AddBases(meta, {TwEmWaveformEncodeParamCommon::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Encode));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(12));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(8));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(12));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(2060));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
