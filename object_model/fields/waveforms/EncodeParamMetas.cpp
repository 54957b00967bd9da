#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/waveforms/WaveformMetaRows.h"
#include "object_model/fields/waveforms/WaveformMetas.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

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
    using P = TwAttributeFieldType;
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
    meta.AddField(make_accessor_field<&C::GetOutputPort, &C::SetOutputPort>(
        "OutputPort", true, true,
        ShownRow(
            meta, 15, 80, 90, P::Enum, "Output Port",
            "Sets the output port for the acoustic system that playback the material.\nPlayback on "
            "Ambisonics, "
            "7.1.4, Object-based Audio, or Passthrough, when must be matched to the track's output "
            "port.\nAmbisonics, 7.1.4 is automatically applied when the respective \"Channel configuration\" "
            "is "
            "set in the project settings.")));
    meta.AddField(
        make_accessor_field_getter<&C::GetOutputPortTypeActual>("OutputPortActual", {KindEditor(7)}));
    meta.AddField(make_accessor_field<&C::GetHrtfType, &C::SetHrtfType>(
        "HrtfType", true, true,
        ShownRow(
            meta, 16, 81, 90, P::String, "HRTF Type",
            "The type of HRTF to be applied when binaural playback by Raziv uV is enabled.\n- PCN  : "
            "Standard "
            "HRTF, recommended for cases where localization is important.\n- TC4  : HRTF with reduced timbre "
            "change in the frontal direction, recommended for cases where you want to minimize timbre "
            "change.\n- TC4A : Same HRTF as TC4, recommended for cases where you want to have more frontal "
            "localization than TC4.")));
    meta.AddField(make_accessor_field_getter<&C::GetHrtfTypeActual>("HrtfTypeActual", {KindEditor(0)}));
    meta.AddField(make_accessor_field<&C::GetStreamType, &C::SetStreamType>(
        "StreamType", true, true,
        ShownRow(meta, 49, 101, 108, P::EnumStreamingType, "Streaming Type",
                 "Type of Streaming, On Memory or Streaming from Media (if set to "
                 "default then the parent setting is used)")));
    meta.AddField(make_accessor_field<&C::GetEncodeType, &C::SetEncodeType>(
        "EncodeType", true, true,
        ShownRow(meta, 49, 102, 110, P::EnumCodec, "Encoding Type",
                 "Encoding format of the source waveform file (if set to default "
                 "setting then it follows the parent)")));
    meta.AddField(
        make_accessor_field<&C::GetEncodeTypeStm, &C::SetEncodeTypeStm>("EncodeTypeStm", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetKlqQuality, &C::SetKlqQuality>(
        "KlqQuality", true, true,
        ShownRow(meta, 49, 103, 112, P::KlqQuality, "Encoding Quality",
                 "Encoding quality (only for KLQ,KLQ-MX,ATRAC9)")));
    meta.AddField(make_accessor_field<&C::GetInputChannelType, &C::SetInputChannelType>(
        "InputChannelType", true, true,
        ShownRow(meta, 49, 110, 130, P::Enum, "Encode input channel",
                 "Input channel of the waveform file when encoding. Channel processing "
                 "at encoding is performed in the order of \"Encode input channel -> "
                 "Downmix -> Target channel limit\".")));
    meta.AddField(make_accessor_field<&C::GetBatchConvertEnableFlag, &C::SetBatchConvertEnableFlag>(
        "BatchConvertEnableFlag", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetBatchConvertFile, &C::SetBatchConvertFile>("BatchConvertFile",
                                                                                        true, true, {}));
    meta.AddField(make_accessor_field<&C::GetPrefetchTimeEnableFlag, &C::SetPrefetchTimeEnableFlag>(
        "PrefetchTimeEnableFlag", true, true, {KindEditor(5)}));
    meta.AddField(make_accessor_field<&C::GetPrefetchTime, &C::SetPrefetchTime>(
        "PrefetchTime", true, true,
        ShownRow(meta, 49, 160, 130, P::PrefetchTime, "Prefetch Time (msec)",
                 "The prefetch time when the stream type of the material is "
                 "Zero-Latency Stream.")));
    meta.AddField(make_accessor_field<&C::GetLoopInterpretation, &C::SetLoopInterpretation>(
        "LoopInterpretation", true, true,
        ShownRow(meta, 49, 300, 112, P::EnumLoopLoopInterpretation, "Loop Interpretation",
                 "Specifies how to interpret the waveform loop information")));
    AddBases(meta, {TwEmBase::StaticType()});
    AddClassCategories(meta, {15, 16, 49});
    meta.Register();
}

void RegisterMetaTwEmWaveformEncodeParam() {
    using C = TwEmWaveformEncodeParam;
    using P = TwAttributeFieldType;
    auto meta = BeginEmClassMeta<C>("TwEmWaveformEncodeParam");
    RegisterClassEnum<C::LoopType>(meta, {{0, "OneShot", "One Shot"}, {1, "Loop", "Loop"}});
    // Without display texts neither marker type is offered for choice; both are still read and written.
    RegisterEnumType<C::LoopMarkerTypes>({MakeEnumMember(C::LoopMarkerTypes::LoopMarker, "LoopMarker"),
                                          MakeEnumMember(C::LoopMarkerTypes::EventMarker, "EventMarker")});
    meta.AddField(make_accessor_field<&C::GetKlqCutOffFrequencyFlag, &C::SetKlqCutOffFrequencyFlag>(
        "KlqCutOffFrequencyFlag", true, true, {KindEditor(5)}));
    meta.AddField(make_accessor_field<&C::GetKlqCutOffFrequency, &C::SetKlqCutOffFrequency>(
        "KlqCutOffFrequency", true, true,
        ShownRow(
            meta, 49, 252, 160, P::KlqCutOffFreq, "KLQ Cutoff Frequency",
            "Cutoff frequency of the low pass filter used by the KLQ encoding. Enabled only if checked. When "
            "the value is outside the valid range [400Hz, Nyquist frequency of the sound material], the "
            "Nyquist frequency of the sound Material is used.")));
    meta.AddField(make_accessor_field<&C::GetResamplingRate, &C::SetResamplingRate>(
        "ResamplingRate", true, true,
        ShownRow(
            meta, 49, 256, 130, P::Rate_0_96000, "ReSampling Rate",
            "Resampling rate might this setting is disabled in the resampling-related settings of KLQ-MX and "
            "the target configuration. (1000 - 96000 [Hz])")));
    meta.AddField(make_accessor_field<&C::GetReloopEnableFlag, &C::SetReloopEnableFlag>(
        "ReloopEnableFlag", true, true,
        ShownRow(meta, 49, 310, 110, P::DoOrDoNotDo, "Override loop information Flag",
                 "Flag that allows to override the loop information from the source waveform")));
    meta.AddField(make_accessor_field<&C::GetReloopType, &C::SetReloopType>(
        "ReloopType", true, true,
        ShownRow(meta, 49, 311, 90, P::Enum, "Loop Type",
                 "Type of overriding the loop information in waveform")));
    meta.AddField(
        make_accessor_field<&C::GetReloopChanFlag, &C::SetReloopChanFlag>("ReloopChanFlag", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetReloopStart, &C::SetReloopStart>(
        "ReloopStart", true, true,
        ShownRow(meta, 49, 312, 100, P::UInt_32bit, "Loop Start Position",
                 "Start position of overriding the loop information in waveform (Sampling Number)")));
    meta.AddField(make_accessor_field<&C::GetReloopEnd, &C::SetReloopEnd>(
        "ReloopEnd", true, true,
        ShownRow(meta, 49, 313, 100, P::UInt_32bit, "Loop End Position",
                 "End position of the loop (when overriding the loop information from the source waveform) "
                 "(Sampling Number)")));
    meta.AddField(make_accessor_field_getter<&C::GetReloopDuration>(
        "ReloopDuration",
        ShownRow(meta, 49, 314, 100, P::PopOnly, "Loop Duration",
                 "Duration of the loop (when overriding the loop information from the source "
                 "waveform) (Sampling Number)")));
    meta.AddField(make_accessor_field<&C::GetEncodeVolume, &C::SetEncodeVolume>(
        "EncodeVolume", true, true,
        ShownRow(meta, 49, 315, 110, P::Gain_0_5, "Encoded Volume",
                 "Volume at the time of encoding (0.00 - 5.00)")));
    AddBases(meta, {TwEmWaveformEncodeParamCommon::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(ClassAttr::Category(49));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(12));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(8));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(12));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(2060));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
