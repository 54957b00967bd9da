#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramKeyGroup.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FileInfoFieldRows.h"
#include "object_model/fields/waveforms/WaveformMetaRows.h"
#include "object_model/fields/waveforms/WaveformMetas.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace TwAttributes;

void RegisterMetaTwEmWaveform() {
    using C = TwEmWaveform;
    using Common = TwEmWaveformEncodeParamCommon;
    using P = TwAttributeFieldType;
    auto meta = BeginEmClassMeta<C>("TwEmWaveform");
    RegisterClassEnum<C::EncodingWaveformAfterLoopEndPosition>(
        meta, {{0, "NotInclude", "Not Include"}, {1, "Include", "Include"}});
    // The paths of the source file are worked out again whenever a project loads, so they are never
    // written; neither is what the last encode produced apart from its size.
    meta.AddField(make_accessor_field<&C::GetOriginalFileAbsolutePath, &C::SetOriginalFileAbsolutePath>(
        "OriginalFileAbsolutePath", false, {}));
    meta.AddField(make_accessor_field<&C::GetSrcFileAbsolutePath, &C::SetSrcFileAbsolutePath>(
        "SrcFileAbsolutePath", false,
        ShownRow(meta, 44, 250, 160, P::PopOnly, "Source Asset Absolute Path",
                 "Source Waveform File Absolute Path")));
    meta.AddField(make_accessor_field<&C::GetSrcFilePath, &C::SetSrcFilePath>(
        "SrcFilePath", false,
        ShownRow(meta, 44, 251, 160, P::PopOnly, "Source Asset Relative Path",
                 "Relative Path of the Source Waveform File from the Material Root folder")));
    meta.AddField(make_accessor_field<&C::GetSourceFileSize, &C::SetSourceFileSize>(
        "SourceFileSize", true,
        ShownRow(meta, 44, 252, 120, P::NumericPopOnly, "Source File Size", "Source Waveform File Size")));
    meta.AddField(make_accessor_field<&C::GetChannels, &C::SetChannels>(
        "Channels", true,
        ShownRow(meta, 44, 252, 80, P::NumericPopOnly, "Channels", "Source Waveform Channels")));
    meta.AddField(make_accessor_field<&C::GetSamplingRate, &C::SetSamplingRate>(
        "SamplingRate", true,
        ShownRow(meta, 44, 253, 120, P::Rate_PopOnly, "Sampling Rate",
                 "Source Waveform Sampling Rate [Hz]")));
    meta.AddField(make_accessor_field<&C::GetBitsPerSamples, &C::SetBitsPerSamples>(
        "BitsPerSamples", true, true,
        ShownRow(meta, 44, 260, 100, P::NumericPopOnly, "Bit Per Samples", "BitPerSamples")));
    meta.AddField(make_accessor_field<&C::GetSampleFrames, &C::SetSampleFrames>(
        "SampleFrames", true,
        ShownRow(meta, 44, 270, 100, P::NumericPopOnly, "Samples", "Source Waveform Samples")));
    meta.AddField(make_accessor_field_getter<&C::GetLengthTimeString>(
        "LengthTimeString",
        ShownRow(meta, 44, 271, 100, P::PopOnly, "Duration", "TimeDuration of the source Asset")));
    meta.AddField(make_accessor_field_getter<&C::GetLengthTimeSecString>(
        "LengthTimeSecString",
        ShownRow(meta, 44, 272, 60, P::PopOnly, "Duration (s)", "TimeDuration of the source Asset")));
    // A waveform offers "all channels" even where the enumeration hides it.
    meta.AddField(make_accessor_field<&C::GetInputChannelType, &C::SetInputChannelType>(
        "InputChannelType", true, true,
        ShownRow(meta, 49, 280, 130, P::Enum, "Encode input channel",
                 "Input channel of the waveform file when encoding. Channel processing at encoding is "
                 "performed in the order of \"Encode input channel -> Downmix -> Target channel limit\".")
            .With(new TwEnumDisplayAttribute(1, {0}))));
    meta.AddField(make_accessor_field<&C::GetOutputDeviceCategory, &C::SetOutputDeviceCategory>(
        "OutputDeviceCategory", true, true,
        ShownRow(
            meta, 19, 289, 160, P::Enum, "Output Device Category",
            "Specifies the category of the output device. If this property is set to anything other than "
            "Universal, the tracks created from this material and the buses to which it can be sent will be "
            "limited.")));
    meta.AddField(make_accessor_field<&C::GetChannelConfiguration, &C::SetChannelConfiguration>(
        "ChannelConfiguration", true, true,
        ShownRow(meta, 19, 290, 160, P::EnumReadOnly, "Channel Configuration",
                 "Input audio channel configuration.")));
    meta.AddField(make_accessor_field_getter<&C::GetIsLoop>("IsLoop"));
    meta.AddField(
        make_accessor_field<&C::GetLoopMarkerType, &C::SetLoopMarkerType>("LoopMarkerType", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetLoopType, &C::SetLoopType>("LoopType", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetLoopStart, &C::SetLoopStart>("LoopStart", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetLoopEnd, &C::SetLoopEnd>("LoopEnd", true, true, {}));
    meta.AddField(make_accessor_field_getter<&C::GetDisplayLoopType>(
        "DisplayLoopType",
        ShownRow(meta, 44, 301, 130, P::PopOnly, "Source LoopType", "Source Waveform LoopType")));
    meta.AddField(make_accessor_field_getter<&C::GetDisplayLoopStart>(
        "DisplayLoopStart", ShownRow(meta, 44, 302, 100, P::NumericPopOnly, "Source Loop Start Position",
                                     "Loop start position in the source wave file (Sampling Number)")));
    meta.AddField(make_accessor_field_getter<&C::GetDisplayLoopEnd>(
        "DisplayLoopEnd", ShownRow(meta, 44, 303, 100, P::NumericPopOnly, "Source Loop End Position",
                                   "Loop end position from source waveform file (Sampling Number)")));
    meta.AddField(
        make_accessor_field<&C::GetWaveformAfterLoopEndPosition, &C::SetWaveformAfterLoopEndPosition>(
            "WaveformAfterLoopEndPosition", true, true,
            ShownRow(meta, 49, 315, 160, P::Enum, "Waveform after loop end position",
                     "No deletes since the end of loop position.")
                .With(new TwEnumDisplayAttribute(1, {0, 1}))));
    meta.AddField(make_accessor_field<&C::GetEncodeFilePath, &C::SetEncodeFilePath>(
        "EncodeFilePath", false, true,
        ShownRow(meta, 49, 540, 200, P::PopOnly, "Encoded File Path", "Encode File Path")));
    meta.AddField(make_accessor_field<&C::GetEncodeFileSize, &C::SetEncodeFileSize>(
        "EncodeFileSize", true, true,
        ShownRow(meta, 49, 541, 200, P::NumericPopOnly, "Encoded File Size", "Encode FileSize")));
    meta.AddField(
        make_accessor_field<&C::GetLastEncodeTime, &C::SetLastEncodeTime>("LastEncodeTime", false, {}));
    meta.AddField(
        make_accessor_field<&C::GetQdpId_Memory, &C::SetQdpId_Memory>("QdpId_Memory", false, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetQdpId_Stream, &C::SetQdpId_Stream>("QdpId_Stream", false, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetQdpFileName, &C::SetQdpFileName>("QdpFileName", false, true, {}));
    meta.AddField(make_accessor_field<&C::GetLastLoadSrcFileTimeStamp, &C::SetLastLoadSrcFileTimeStamp>(
        "LastLoadSrcFileTimeStamp", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetLastLoadSrcFileMD5, &C::SetLastLoadSrcFileMD5>(
        "LastLoadSrcFileMD5", true, true, {}));
    meta.AddField(make_accessor_field_getter<&C::GetLengthMsec>("LengthMsec"));
    meta.AddField(make_accessor_field_getter<&C::GetSampleBytes>("SampleBytes"));
    meta.AddField(make_accessor_field_getter<&C::GetTotalSampleBytes>("TotalSampleBytes"));
    meta.AddField(make_accessor_field_getter<&C::GetLocalFileLastWriteTime>(
        "LocalFileLastWriteTime", ShownRow(meta, 44, 342, 180, P::DateTime, "Local file last write time",
                                           "Local file write time at the last build")));
    meta.AddField(make_accessor_field<&C::GetLocalFileLastSyncTime, &C::SetLocalFileLastSyncTime>(
        "LocalFileLastSyncTime", true, true,
        ShownRow(meta, 44, 542, 200, P::DateTime, "Local file Last Sync time", "Local file Last Sync time")));
    meta.AddField(make_accessor_field<&C::GetWaveImageCacheWriteTime, &C::SetWaveImageCacheWriteTime>(
        "WaveImageCacheWriteTime", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetSourceFileMD5CacheString, &C::SetSourceFileMD5CacheString>(
        "SourceFileMD5CacheString", true, true, {}));
    AddVersionControlPathField(meta);
    meta.AddField(make_accessor_field_getter<&C::GetReferenceCount>("ReferenceCount"));
    meta.AddField(make_accessor_field<&C::GetLipSyncJsonFileName, &C::SetLipSyncJsonFileName>(
        "LipSyncJsonFileName", true, true,
        ShownRow(meta, 49, 543, 200, P::PopOnly, "Lip Sync JSON File Name", "Lip Sync JSON File Name")));
    // Only the value list differs from the common entry: a waveform offers "Default" again.
    meta.AddField(make_accessor_field<&Common::GetOutputPort, &Common::SetOutputPort>(
        "OutputPort", true, true, {new TwEnumDisplayAttribute(1, {0})}));

    AddBases(meta, {TwEmMaterial::StaticType(), TwEmWaveformEncodeParam::StaticType(), Common::StaticType(),
                    TwEmBase::StaticType(), ITwEmTom::StaticType(), ITwEmVersionControl::StaticType()});
    AddShownClassAttributes(meta, "Material", 179, "Material", 28);
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(TwCreateAttribute::Plain(TwEmEncodeJob::StaticType(),
                                                    meta.Context().Tr("Create EncodeJob"), 1, true, true));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthWaveform::StaticType(), false, {"LinkWaveform"}, 2, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(128, TwEmSoundProgramKeyGroup::StaticType(), false, {"RefWaveforms"}, 2, 0));
    AddClassCategories(meta, {44, 19, 49});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
