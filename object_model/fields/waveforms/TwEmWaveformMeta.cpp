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
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"
#include "object_model/fields/waveforms/WaveformMetas.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

void RegisterMetaTwEmWaveform() {
    using C = TwEmWaveform;
    using Common = TwEmWaveformEncodeParamCommon;
    auto meta = BeginEmClassMeta<C>("TwEmWaveform");
    RegisterClassEnum<C::EncodingWaveformAfterLoopEndPosition>(
        meta, {{0, "NotInclude", "Not Include"}, {1, "Include", "Include"}});
    // The paths of the source file are worked out again whenever a project loads, so they are never
    // written; neither is what the last encode produced apart from its size.
    meta.AddField(Row<&C::GetOriginalFileAbsolutePath, &C::SetOriginalFileAbsolutePath>(
        "OriginalFileAbsolutePath", kUnstored));
    meta.AddField(Stored<&C::GetSrcFileAbsolutePath, &C::SetSrcFileAbsolutePath>(
        meta, "SrcFileAbsolutePath",
        {InspectorCategory::Material, 250, 160, Preset::PopOnly, "Source Asset Absolute Path",
         "Source Waveform File Absolute Path"},
        kUnstored));
    meta.AddField(Stored<&C::GetSrcFilePath, &C::SetSrcFilePath>(
        meta, "SrcFilePath",
        {InspectorCategory::Material, 251, 160, Preset::PopOnly, "Source Asset Relative Path",
         "Relative Path of the Source Waveform File from the Material Root folder"},
        kUnstored));
    meta.AddField(Stored<&C::GetSourceFileSize, &C::SetSourceFileSize>(
        meta, "SourceFileSize",
        {InspectorCategory::Material, 252, 120, Preset::NumericPopOnly, "Source File Size",
         "Source Waveform File Size"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetChannels, &C::SetChannels>(
        meta, "Channels",
        {InspectorCategory::Material, 252, 80, Preset::NumericPopOnly, "Channels",
         "Source Waveform Channels"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetSamplingRate, &C::SetSamplingRate>(
        meta, "SamplingRate",
        {InspectorCategory::Material, 253, 120, Preset::Rate_PopOnly, "Sampling Rate",
         "Source Waveform Sampling Rate [Hz]"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetBitsPerSamples, &C::SetBitsPerSamples>(
        meta, "BitsPerSamples",
        {InspectorCategory::Material, 260, 100, Preset::NumericPopOnly, "Bit Per Samples", "BitPerSamples"}));
    meta.AddField(Stored<&C::GetSampleFrames, &C::SetSampleFrames>(
        meta, "SampleFrames",
        {InspectorCategory::Material, 270, 100, Preset::NumericPopOnly, "Samples", "Source Waveform Samples"},
        kStoredAlways));
    meta.AddField(
        ShownReadOnly<&C::GetLengthTimeString>(meta, "LengthTimeString",
                                               {InspectorCategory::Material, 271, 100, Preset::PopOnly,
                                                "Duration", "TimeDuration of the source Asset"}));
    meta.AddField(
        ShownReadOnly<&C::GetLengthTimeSecString>(meta, "LengthTimeSecString",
                                                  {InspectorCategory::Material, 272, 60, Preset::PopOnly,
                                                   "Duration (s)", "TimeDuration of the source Asset"}));
    // A waveform offers "all channels" even where the enumeration hides it.
    meta.AddField(Row<&C::GetInputChannelType, &C::SetInputChannelType>(
        "InputChannelType", kStored,
        ShownAttributes(
            meta, {InspectorCategory::Encode, 280, 130, Preset::Enum, "Encode input channel",
                   "Input channel of the waveform file when encoding. Channel processing at encoding is "
                   "performed in the order of \"Encode input channel -> Downmix -> Target channel limit\"."})
            .With(new TwEnumDisplayAttribute(1, {0}))));
    meta.AddField(Stored<&C::GetOutputDeviceCategory, &C::SetOutputDeviceCategory>(
        meta, "OutputDeviceCategory",
        {InspectorCategory::Build, 289, 160, Preset::Enum, "Output Device Category",
         "Specifies the category of the output device. If this property is set to anything other than "
         "Universal, the tracks created from this material and the buses to which it can be sent will be "
         "limited."}));
    meta.AddField(Stored<&C::GetChannelConfiguration, &C::SetChannelConfiguration>(
        meta, "ChannelConfiguration",
        {InspectorCategory::Build, 290, 160, Preset::EnumReadOnly, "Channel Configuration",
         "Input audio channel configuration."}));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetIsLoop>("IsLoop"));
    meta.AddField(Row<&C::GetLoopMarkerType, &C::SetLoopMarkerType>("LoopMarkerType", kStored));
    meta.AddField(Row<&C::GetLoopType, &C::SetLoopType>("LoopType", kStored));
    meta.AddField(Row<&C::GetLoopStart, &C::SetLoopStart>("LoopStart", kStored));
    meta.AddField(Row<&C::GetLoopEnd, &C::SetLoopEnd>("LoopEnd", kStored));
    meta.AddField(
        ShownReadOnly<&C::GetDisplayLoopType>(meta, "DisplayLoopType",
                                              {InspectorCategory::Material, 301, 130, Preset::PopOnly,
                                               "Source LoopType", "Source Waveform LoopType"}));
    meta.AddField(ShownReadOnly<&C::GetDisplayLoopStart>(
        meta, "DisplayLoopStart",
        {InspectorCategory::Material, 302, 100, Preset::NumericPopOnly, "Source Loop Start Position",
         "Loop start position in the source wave file (Sampling Number)"}));
    meta.AddField(ShownReadOnly<&C::GetDisplayLoopEnd>(
        meta, "DisplayLoopEnd",
        {InspectorCategory::Material, 303, 100, Preset::NumericPopOnly, "Source Loop End Position",
         "Loop end position from source waveform file (Sampling Number)"}));
    meta.AddField(Row<&C::GetWaveformAfterLoopEndPosition, &C::SetWaveformAfterLoopEndPosition>(
        "WaveformAfterLoopEndPosition", kStored,
        ShownAttributes(
            meta, {InspectorCategory::Encode, 315, 160, Preset::Enum, "Waveform after loop end position",
                   "No deletes since the end of loop position."})
            .With(new TwEnumDisplayAttribute(1, {0, 1}))));
    meta.AddField(Stored<&C::GetEncodeFilePath, &C::SetEncodeFilePath>(
        meta, "EncodeFilePath",
        {InspectorCategory::Encode, 540, 200, Preset::PopOnly, "Encoded File Path", "Encode File Path"},
        kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetEncodeFileSize, &C::SetEncodeFileSize>(
        meta, "EncodeFileSize",
        {InspectorCategory::Encode, 541, 200, Preset::NumericPopOnly, "Encoded File Size",
         "Encode FileSize"}));
    meta.AddField(Row<&C::GetLastEncodeTime, &C::SetLastEncodeTime>("LastEncodeTime", kUnstored));
    meta.AddField(Row<&C::GetQdpId_Memory, &C::SetQdpId_Memory>("QdpId_Memory", kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetQdpId_Stream, &C::SetQdpId_Stream>("QdpId_Stream", kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetQdpFileName, &C::SetQdpFileName>("QdpFileName", kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetLastLoadSrcFileTimeStamp, &C::SetLastLoadSrcFileTimeStamp>(
        "LastLoadSrcFileTimeStamp", kStored));
    meta.AddField(Row<&C::GetLastLoadSrcFileMD5, &C::SetLastLoadSrcFileMD5>("LastLoadSrcFileMD5", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetLengthMsec>("LengthMsec"));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetSampleBytes>("SampleBytes"));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetTotalSampleBytes>("TotalSampleBytes"));
    meta.AddField(ShownReadOnly<&C::GetLocalFileLastWriteTime>(
        meta, "LocalFileLastWriteTime",
        {InspectorCategory::Material, 342, 180, Preset::DateTime, "Local file last write time",
         "Local file write time at the last build"}));
    meta.AddField(Stored<&C::GetLocalFileLastSyncTime, &C::SetLocalFileLastSyncTime>(
        meta, "LocalFileLastSyncTime",
        {InspectorCategory::Material, 542, 200, Preset::DateTime, "Local file Last Sync time",
         "Local file Last Sync time"}));
    meta.AddField(Row<&C::GetWaveImageCacheWriteTime, &C::SetWaveImageCacheWriteTime>(
        "WaveImageCacheWriteTime", kStored));
    meta.AddField(Row<&C::GetSourceFileMD5CacheString, &C::SetSourceFileMD5CacheString>(
        "SourceFileMD5CacheString", kStored));
    AddVersionControlPathField(meta);
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetReferenceCount>("ReferenceCount"));
    meta.AddField(Stored<&C::GetLipSyncJsonFileName, &C::SetLipSyncJsonFileName>(
        meta, "LipSyncJsonFileName",
        {InspectorCategory::Encode, 543, 200, Preset::PopOnly, "Lip Sync JSON File Name",
         "Lip Sync JSON File Name"}));
    // Only the value list differs from the common entry: a waveform offers "Default" again.
    meta.AddField(Row<&Common::GetOutputPort, &Common::SetOutputPort>("OutputPort", kStored,
                                                                      {new TwEnumDisplayAttribute(1, {0})}));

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
    AddClassCategories(meta,
                       {InspectorCategory::Material, InspectorCategory::Build, InspectorCategory::Encode});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
