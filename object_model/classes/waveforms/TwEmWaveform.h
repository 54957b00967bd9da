#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "object_framework/values/VyrTime.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/enumerations/SharedEnumerations.h"

namespace Vyrco::Pelago {
class Pelago2Variant;
}

// One audio file registered in the project: where the source lies, what analysing it found (format,
// length, loop markers), how it was last encoded and into which wave bank, the stamps that tell whether
// the source changed, its lip-sync file and two output choices. Through its bases it is an
// encode-parameter object too.
//
// Computed getters (loop flag and display loop values, lengths and their texts, sample sizes, the source
// file's write time) recompute on every call into a cache member; a cache is written only when its value
// changes, so build workers may read an unchanged waveform from several threads once the values have
// been read (see CacheStore.h).
class TwEmWaveform : public TwEmMaterial, public ITwEmVersionControl {
public:
    using TwOutputDeviceCategory = Vyrco::Zqv2::VyrTonweave::TwObjects::TwOutputDeviceCategory;
    using ChannelConfiguration = Vyrco::Zqv2::VyrTonweave::TwObjects::ChannelConfiguration;
    enum class EncodingWaveformAfterLoopEndPosition : std::int32_t { NotInclude = 0, Include = 1 };

    // The defaults of the member table; input channel type and output port 0.
    TwEmWaveform();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmWaveform(const TwEmWaveform& other);
    TwEmWaveform& operator=(const TwEmWaveform& other);
    ~TwEmWaveform() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmWaveform".
    const char* GetTypeName() const override;
    // A new TwEmWaveform made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved and renamed; not copied.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // The source file's absolute path.
    const std::string& GetFileManagedByVersionControl() const override;
    const InputChannelType& GetInputChannelType() const override;
    void SetInputChannelType(InputChannelType value) override;
    // "ReloopStart"/"ReloopEnd": 1 when the loop override would leave the material (see GetLoopRange);
    // 1 as well for a value that is not a number. Other keys: the encode parameters' answer.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // "OutputDeviceCategory" only with mixer method 1, "OutputPort" only with method 0 (both hidden in no
    // project); other keys: the encode parameters' answer.
    bool IsFieldVisible(const std::string& key) const override;

    const TwOutputDeviceCategory& GetOutputDeviceCategory() const { return outputDeviceCategory_; }
    void SetOutputDeviceCategory(TwOutputDeviceCategory value) { outputDeviceCategory_ = value; }
    // Not a field: the relink step writes it from the waveform's HRTF setting name.
    const std::int32_t& GetHrtfIndex() const { return hrtfIndex_; }
    void SetHrtfIndex(std::int32_t value) { hrtfIndex_ = value; }
    const std::string& GetOriginalFileAbsolutePath() const { return originalFileAbsolutePath_; }
    void SetOriginalFileAbsolutePath(std::string value) { originalFileAbsolutePath_ = std::move(value); }
    const std::string& GetSrcFileAbsolutePath() const { return srcFileAbsolutePath_; }
    void SetSrcFileAbsolutePath(std::string value) { srcFileAbsolutePath_ = std::move(value); }
    const std::string& GetSrcFilePath() const { return srcFilePath_; }
    void SetSrcFilePath(std::string value) { srcFilePath_ = std::move(value); }
    const std::int64_t& GetSourceFileSize() const { return sourceFileSize_; }
    void SetSourceFileSize(std::int64_t value) { sourceFileSize_ = value; }
    const std::uint16_t& GetChannels() const { return channels_; }
    void SetChannels(std::uint16_t value) { channels_ = value; }
    const std::uint32_t& GetSamplingRate() const { return samplingRate_; }
    void SetSamplingRate(std::uint32_t value) { samplingRate_ = value; }
    const std::uint32_t& GetBitsPerSamples() const { return bitsPerSamples_; }
    void SetBitsPerSamples(std::uint32_t value) { bitsPerSamples_ = value; }
    const std::uint32_t& GetEncodeFileSize() const { return encodeFileSize_; }
    void SetEncodeFileSize(std::uint32_t value) { encodeFileSize_ = value; }
    const std::int64_t& GetSampleFrames() const { return sampleFrames_; }
    void SetSampleFrames(std::int64_t value) { sampleFrames_ = value; }
    const LoopMarkerTypes& GetLoopMarkerType() const { return loopMarkerType_; }
    void SetLoopMarkerType(LoopMarkerTypes value) { loopMarkerType_ = value; }
    const LoopType& GetLoopType() const { return loopType_; }
    void SetLoopType(LoopType value) { loopType_ = value; }
    const std::int64_t& GetLoopStart() const { return loopStart_; }
    void SetLoopStart(std::int64_t value) { loopStart_ = value; }
    const std::int64_t& GetLoopEnd() const { return loopEnd_; }
    void SetLoopEnd(std::int64_t value) { loopEnd_ = value; }
    const EncodingWaveformAfterLoopEndPosition& GetWaveformAfterLoopEndPosition() const {
        return waveformAfterLoopEndPosition_;
    }
    void SetWaveformAfterLoopEndPosition(EncodingWaveformAfterLoopEndPosition value) {
        waveformAfterLoopEndPosition_ = value;
    }
    const std::string& GetEncodeFilePath() const { return encodeFilePath_; }
    void SetEncodeFilePath(std::string value) { encodeFilePath_ = std::move(value); }
    const Vyrco::vyr_time& GetLastEncodeTime() const { return lastEncodeTime_; }
    void SetLastEncodeTime(Vyrco::vyr_time value) { lastEncodeTime_ = value; }
    const std::uint32_t& GetQdpId_Memory() const { return qdpId_Memory_; }
    void SetQdpId_Memory(std::uint32_t value) { qdpId_Memory_ = value; }
    const std::uint32_t& GetQdpId_Stream() const { return qdpId_Stream_; }
    void SetQdpId_Stream(std::uint32_t value) { qdpId_Stream_ = value; }
    const std::string& GetQdpFileName() const { return qdpFileName_; }
    void SetQdpFileName(std::string value) { qdpFileName_ = std::move(value); }
    const Vyrco::vyr_time& GetLastLoadSrcFileTimeStamp() const { return lastLoadSrcFileTimeStamp_; }
    void SetLastLoadSrcFileTimeStamp(Vyrco::vyr_time value) { lastLoadSrcFileTimeStamp_ = value; }
    const std::string& GetLastLoadSrcFileMD5() const { return lastLoadSrcFileMD5_; }
    void SetLastLoadSrcFileMD5(std::string value) { lastLoadSrcFileMD5_ = std::move(value); }
    // Read only; nothing writes it (copies carry it).
    const std::int32_t& GetReferenceCount() const { return referenceCount_; }
    const ChannelConfiguration& GetChannelConfiguration() const { return channelConfiguration_; }
    void SetChannelConfiguration(ChannelConfiguration value) { channelConfiguration_ = value; }
    const Vyrco::vyr_time& GetLocalFileLastSyncTime() const { return localFileLastSyncTime_; }
    void SetLocalFileLastSyncTime(Vyrco::vyr_time value) { localFileLastSyncTime_ = value; }
    const Vyrco::vyr_time& GetWaveImageCacheWriteTime() const { return waveImageCacheWriteTime_; }
    void SetWaveImageCacheWriteTime(Vyrco::vyr_time value) { waveImageCacheWriteTime_ = value; }
    const std::string& GetSourceFileMD5CacheString() const { return sourceFileMD5CacheString_; }
    void SetSourceFileMD5CacheString(std::string value) { sourceFileMD5CacheString_ = std::move(value); }
    const std::string& GetLipSyncJsonFileName() const { return lipSyncJsonFileName_; }
    void SetLipSyncJsonFileName(std::string value) { lipSyncJsonFileName_ = std::move(value); }
    // "LoopType" is loop and the effective loop interpretation does not ignore this waveform's markers.
    const bool& GetIsLoop() const;
    // "LoopType", "LoopStart", "LoopEnd" while GetIsLoop, else 0.
    const LoopType& GetDisplayLoopType() const;
    const std::int64_t& GetDisplayLoopStart() const;
    const std::int64_t& GetDisplayLoopEnd() const;
    // SampleFrames / SamplingRate in milliseconds with at most four decimals; 0 without frames or rate.
    const double& GetLengthMsec() const;
    // The length as h:mm:ss.mmm.
    const std::string& GetLengthTimeString() const;
    // The length in seconds in general notation with up to seven decimals ("1.5", "0").
    const std::string& GetLengthTimeSecString() const;
    // Channels times whole bytes per sample; and that times SampleFrames.
    const std::int64_t& GetSampleBytes() const;
    const std::int64_t& GetTotalSampleBytes() const;
    // The modification time of the source file; 0 when it cannot be read.
    const Vyrco::vyr_time& GetLocalFileLastWriteTime() const;
    // The loop for the build: the override when enabled, else the file's loop while GetIsLoop, else none;
    // the end cut to SampleFrames and no loop when the start is not before the end. Returns SampleFrames.
    std::int64_t GetLoopRange(LoopType& type, std::int64_t& start, std::int64_t& end) const;
    // The source path with the object name at its end replaced by the lip-sync file name; empty unless
    // both names are set and the path ends with the object name.
    std::string GetLipSyncJsonFilePath() const;
    // The millisecond length of `frames` at this waveform's rate (0 for no frames or no rate).
    double GetMsecFromSamples(std::int64_t frames) const;
    // The millisecond length of `frames` at `rate` with at most four decimals; 0 for no frames or rate.
    static double MsecFromSamples(std::int64_t frames, std::uint32_t rate);

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "Material".
    static const char* StaticBaseName();
    // new TwEmWaveform; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    TwOutputDeviceCategory outputDeviceCategory_ = static_cast<TwOutputDeviceCategory>(-1);
    std::int32_t hrtfIndex_ = -1;
    std::string originalFileAbsolutePath_;
    std::string srcFileAbsolutePath_;
    std::string srcFilePath_;
    std::int64_t sourceFileSize_ = 0;
    mutable bool isLoop_ = false;
    std::uint16_t channels_ = 0;
    std::uint32_t samplingRate_ = 0;
    std::uint32_t bitsPerSamples_ = 16;
    std::uint32_t encodeFileSize_ = 0;
    std::int64_t sampleFrames_ = 0;
    mutable std::string lengthTimeString_;
    mutable std::string lengthTimeSecString_;
    LoopMarkerTypes loopMarkerType_ = static_cast<LoopMarkerTypes>(0);
    LoopType loopType_ = static_cast<LoopType>(0);
    std::int64_t loopStart_ = 0;
    std::int64_t loopEnd_ = 0;
    EncodingWaveformAfterLoopEndPosition waveformAfterLoopEndPosition_ =
        EncodingWaveformAfterLoopEndPosition::NotInclude;
    mutable LoopType displayLoopType_ = static_cast<LoopType>(0);
    mutable std::int64_t displayLoopStart_ = 0;
    mutable std::int64_t displayLoopEnd_ = 0;
    std::string encodeFilePath_;
    Vyrco::vyr_time lastEncodeTime_;
    std::uint32_t qdpId_Memory_ = 0;
    std::uint32_t qdpId_Stream_ = 0;
    std::string qdpFileName_;
    Vyrco::vyr_time lastLoadSrcFileTimeStamp_;
    std::string lastLoadSrcFileMD5_;
    mutable double lengthMsec_ = 0.0;
    mutable std::int64_t sampleBytes_ = 0;
    mutable std::int64_t totalSampleBytes_ = 0;
    std::int32_t referenceCount_ = 0;
    ChannelConfiguration channelConfiguration_ = static_cast<ChannelConfiguration>(0x7FFFFFFF);
    mutable Vyrco::vyr_time localFileLastWriteTime_;
    Vyrco::vyr_time localFileLastSyncTime_;
    Vyrco::vyr_time waveImageCacheWriteTime_;
    std::string sourceFileMD5CacheString_;
    std::string lipSyncJsonFileName_;
};
