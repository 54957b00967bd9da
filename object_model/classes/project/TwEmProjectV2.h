#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"
#include "object_model/versions/SdkFormatVersionTable.h"

class TwEmWaveMarkerTagSetting;
namespace Vyrco::Pelago {
class Pelago2Variant;
}

//
class TwEmProjectV2 : public TwEmBase, public ITwEmVersionControl, public ITwEmFileInfo {
public:
    using EncryptionKeyType = Vyrco::Zqv2::VyrTonweave::TwObjects::EncryptionKeyType;
    using LoopInterpretation = Vyrco::Zqv2::VyrTonweave::TwObjects::LoopInterpretation;
    using ChannelConfiguration = Vyrco::Zqv2::VyrTonweave::TwObjects::ChannelConfiguration;
    using SpatializerType = Vyrco::Zqv2::VyrTonweave::TwObjects::SpatializerType;
    enum class UniqueScope : std::int32_t { CueSheet = 0, Global = 1 };
    enum class ExternalCueSynthLinkType : std::int32_t { Id = 0, Name = 1 };
    enum class CueIdUniqType : std::int32_t { Global = 0, CheSheet = 1 };
    enum class CharacterCodeTypes : std::int32_t { Utf8 = 0, ShiftJis = 1 };
    enum class PreviewPreEncodeScriptType : std::int32_t { ProjectSetting = 0, On = 1, Off = 2 };
    enum class LipSyncFormatType : std::int32_t { WidthHeight = 0, JapaneseBlendAmount = 1 };
    enum class LipSyncFormatOption : std::int32_t { None = 0, UseVolume = 1 };
    enum class MixerOperationMethod : std::int32_t { MultiMixer = 0, MultiOutputBus = 1 };

    // The defaults of the member table; expanded; empty version texts.
    TwEmProjectV2();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmProjectV2(const TwEmProjectV2& other);
    TwEmProjectV2& operator=(const TwEmProjectV2& other);
    ~TwEmProjectV2() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmProjectV2".
    const char* GetTypeName() const override;
    // A new TwEmProjectV2 made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May not be deleted, moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // The project file path.
    const std::string& GetFileManagedByVersionControl() const override;
    // Channel-configuration keys: 2 when the value does not carry the key's channel count (0, "none", is
    // allowed from 9 channels up). "HrtfType": 2 for an empty text, "Default" or "None". Otherwise 0.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // "HrtfType" only while "SoftwareBinauralizerType" is 3; "MixerOperationMethod" only until it has been
    // set once ("IsMixerOperationMethodSet"). Every other key: editable.
    bool IsFieldEditable(const std::string& key) const override;

    const UniqueScope& GetUniqueScope() const { return uniqueScope_; }
    void SetUniqueScope(UniqueScope value) { uniqueScope_ = value; }
    const std::string& GetProjectFilePath() const { return projectFilePath_; }
    void SetProjectFilePath(std::string value) { projectFilePath_ = std::move(value); }
    const std::string& GetBounceOutputPath() const { return bounceOutputPath_; }
    void SetBounceOutputPath(std::string value) { bounceOutputPath_ = std::move(value); }
    const bool& GetBounceUseCueLength() const { return bounceUseCueLength_; }
    void SetBounceUseCueLength(bool value) { bounceUseCueLength_ = value; }
    const bool& GetBounceOverrideFile() const { return bounceOverrideFile_; }
    void SetBounceOverrideFile(bool value) { bounceOverrideFile_ = value; }
    const bool& GetBounceOpenLastBounceFile() const { return bounceOpenLastBounceFile_; }
    void SetBounceOpenLastBounceFile(bool value) { bounceOpenLastBounceFile_ = value; }
    const bool& GetBounceNewTrackLastBounceFile() const { return bounceNewTrackLastBounceFile_; }
    void SetBounceNewTrackLastBounceFile(bool value) { bounceNewTrackLastBounceFile_ = value; }
    const bool& GetFileUpdateWarningUse() const { return fileUpdateWarningUse_; }
    void SetFileUpdateWarningUse(bool value) { fileUpdateWarningUse_ = value; }
    const bool& GetUseBom() const { return useBom_; }
    void SetUseBom(bool value) { useBom_ = value; }
    const bool& GetCategoryQueLimitApplyFlagOfQuelink() const { return categoryQueLimitApplyFlagOfQuelink_; }
    void SetCategoryQueLimitApplyFlagOfQuelink(bool value) { categoryQueLimitApplyFlagOfQuelink_ = value; }
    const bool& GetBuildOfCuesheetWithMuteObject() const { return buildOfCuesheetWithMuteObject_; }
    void SetBuildOfCuesheetWithMuteObject(bool value) { buildOfCuesheetWithMuteObject_ = value; }
    const bool& GetUseDrySendLevel() const { return useDrySendLevel_; }
    void SetUseDrySendLevel(bool value) { useDrySendLevel_ = value; }
    const bool& GetUseSpecialCharactersInCueName() const { return useSpecialCharactersInCueName_; }
    void SetUseSpecialCharactersInCueName(bool value) { useSpecialCharactersInCueName_ = value; }
    const bool& GetApplyCueLimitOfLinkedCue() const { return applyCueLimitOfLinkedCue_; }
    void SetApplyCueLimitOfLinkedCue(bool value) { applyCueLimitOfLinkedCue_ = value; }
    const bool& GetEnablePlatformAssistedfeatures() const { return enablePlatformAssistedfeatures_; }
    void SetEnablePlatformAssistedfeatures(bool value) { enablePlatformAssistedfeatures_ = value; }
    const std::int32_t& GetBounceChannels() const { return bounceChannels_; }
    void SetBounceChannels(std::int32_t value) { bounceChannels_ = value; }
    const std::int32_t& GetBounceMaxTime() const { return bounceMaxTime_; }
    void SetBounceMaxTime(std::int32_t value) { bounceMaxTime_ = value; }
    const std::int32_t& GetBounceBlankLength() const { return bounceBlankLength_; }
    void SetBounceBlankLength(std::int32_t value) { bounceBlankLength_ = value; }
    // Read-only fields; the setters are for the project reader and generator.
    const std::string& GetCacheDirectory() const { return cacheDirectory_; }
    void SetCacheDirectory(std::string value) { cacheDirectory_ = std::move(value); }
    const std::string& GetBackupDirectory() const { return backupDirectory_; }
    void SetBackupDirectory(std::string value) { backupDirectory_ = std::move(value); }
    const std::string& GetProjectKey() const { return projectKey_; }
    void SetProjectKey(std::string value) { projectKey_ = std::move(value); }
    const std::string& GetQgnFileName() const { return qgnFileName_; }
    void SetQgnFileName(std::string value) { qgnFileName_ = std::move(value); }
    const std::string& GetEditionInfo() const { return editionInfo_; }
    void SetEditionInfo(std::string value) { editionInfo_ = std::move(value); }
    const ExternalCueSynthLinkType& GetExternalCueSynthLinkType() const { return externalCueSynthLinkType_; }
    void SetExternalCueSynthLinkType(ExternalCueSynthLinkType value) { externalCueSynthLinkType_ = value; }
    const CueIdUniqType& GetCueIdUniqType() const { return cueIdUniqType_; }
    void SetCueIdUniqType(CueIdUniqType value) { cueIdUniqType_ = value; }
    const std::uint64_t& GetKeyCode() const { return keyCode_; }
    void SetKeyCode(std::uint64_t value) { keyCode_ = value; }
    const EncryptionKeyType& GetEncryptionKeyType() const { return encryptionKeyType_; }
    void SetEncryptionKeyType(EncryptionKeyType value) { encryptionKeyType_ = value; }
    const CharacterCodeTypes& GetCharacterCodeType() const { return characterCodeType_; }
    void SetCharacterCodeType(CharacterCodeTypes value) { characterCodeType_ = value; }
    const LoopInterpretation& GetLoopInterpretation() const { return loopInterpretation_; }
    void SetLoopInterpretation(LoopInterpretation value) { loopInterpretation_ = value; }
    const PreviewPreEncodeScriptType& GetPreviewPreEncodeScriptEnableFlag() const {
        return previewPreEncodeScriptEnableFlag_;
    }
    void SetPreviewPreEncodeScriptEnableFlag(PreviewPreEncodeScriptType value) {
        previewPreEncodeScriptEnableFlag_ = value;
    }
    const std::string& GetSelectedPluginClassName() const { return selectedPluginClassName_; }
    void SetSelectedPluginClassName(std::string value) { selectedPluginClassName_ = std::move(value); }
    const std::string& GetSelectedPluginDllPath() const { return selectedPluginDllPath_; }
    void SetSelectedPluginDllPath(std::string value) { selectedPluginDllPath_ = std::move(value); }
    TwEmWaveMarkerTagSetting* const& GetWaveFileMarkerTagSetting() const { return waveFileMarkerTagSetting_; }
    void SetWaveFileMarkerTagSetting(TwEmWaveMarkerTagSetting* value) { waveFileMarkerTagSetting_ = value; }
    const LipSyncFormatType& GetLipSyncFormatType() const { return lipSyncFormatType_; }
    void SetLipSyncFormatType(LipSyncFormatType value) { lipSyncFormatType_ = value; }
    const std::int32_t& GetLipSyncFrameRate() const { return lipSyncFrameRate_; }
    void SetLipSyncFrameRate(std::int32_t value) { lipSyncFrameRate_ = value; }
    const LipSyncFormatOption& GetLipSyncFormatOption() const { return lipSyncFormatOption_; }
    void SetLipSyncFormatOption(LipSyncFormatOption value) { lipSyncFormatOption_ = value; }
    const ChannelConfiguration& GetChannelConfiguration1() const { return channelConfiguration1_; }
    void SetChannelConfiguration1(ChannelConfiguration value) { channelConfiguration1_ = value; }
    const ChannelConfiguration& GetChannelConfiguration2() const { return channelConfiguration2_; }
    void SetChannelConfiguration2(ChannelConfiguration value) { channelConfiguration2_ = value; }
    const ChannelConfiguration& GetChannelConfiguration3() const { return channelConfiguration3_; }
    void SetChannelConfiguration3(ChannelConfiguration value) { channelConfiguration3_ = value; }
    const ChannelConfiguration& GetChannelConfiguration4() const { return channelConfiguration4_; }
    void SetChannelConfiguration4(ChannelConfiguration value) { channelConfiguration4_ = value; }
    const ChannelConfiguration& GetChannelConfiguration5() const { return channelConfiguration5_; }
    void SetChannelConfiguration5(ChannelConfiguration value) { channelConfiguration5_ = value; }
    const ChannelConfiguration& GetChannelConfiguration6() const { return channelConfiguration6_; }
    void SetChannelConfiguration6(ChannelConfiguration value) { channelConfiguration6_ = value; }
    const ChannelConfiguration& GetChannelConfiguration7() const { return channelConfiguration7_; }
    void SetChannelConfiguration7(ChannelConfiguration value) { channelConfiguration7_ = value; }
    const ChannelConfiguration& GetChannelConfiguration8() const { return channelConfiguration8_; }
    void SetChannelConfiguration8(ChannelConfiguration value) { channelConfiguration8_ = value; }
    const ChannelConfiguration& GetChannelConfiguration9() const { return channelConfiguration9_; }
    void SetChannelConfiguration9(ChannelConfiguration value) { channelConfiguration9_ = value; }
    const ChannelConfiguration& GetChannelConfiguration10() const { return channelConfiguration10_; }
    void SetChannelConfiguration10(ChannelConfiguration value) { channelConfiguration10_ = value; }
    const ChannelConfiguration& GetChannelConfiguration12() const { return channelConfiguration12_; }
    void SetChannelConfiguration12(ChannelConfiguration value) { channelConfiguration12_ = value; }
    const ChannelConfiguration& GetChannelConfiguration16() const { return channelConfiguration16_; }
    void SetChannelConfiguration16(ChannelConfiguration value) { channelConfiguration16_ = value; }
    const ChannelConfiguration& GetChannelConfiguration25() const { return channelConfiguration25_; }
    void SetChannelConfiguration25(ChannelConfiguration value) { channelConfiguration25_ = value; }
    const ChannelConfiguration& GetChannelConfiguration36() const { return channelConfiguration36_; }
    void SetChannelConfiguration36(ChannelConfiguration value) { channelConfiguration36_ = value; }
    const ChannelConfiguration& GetChannelConfiguration49() const { return channelConfiguration49_; }
    void SetChannelConfiguration49(ChannelConfiguration value) { channelConfiguration49_ = value; }
    const ChannelConfiguration& GetChannelConfiguration64() const { return channelConfiguration64_; }
    void SetChannelConfiguration64(ChannelConfiguration value) { channelConfiguration64_ = value; }
    const SpatializerType& GetSoftwareBinauralizerType() const { return softwareBinauralizerType_; }
    void SetSoftwareBinauralizerType(SpatializerType value) { softwareBinauralizerType_ = value; }
    const std::string& GetHrtfType() const { return hrtfType_; }
    const std::string& GetRazivuVHrtfInfoPath() const { return razivuVHrtfInfoPath_; }
    void SetRazivuVHrtfInfoPath(std::string value) { razivuVHrtfInfoPath_ = std::move(value); }
    const bool& GetEmbedQgnInfoInQsk() const { return embedQgnInfoInQsk_; }
    void SetEmbedQgnInfoInQsk(bool value) { embedQgnInfoInQsk_ = value; }
    const std::uint32_t& GetVersionSDKToExport() const { return versionSDKToExport_; }
    // Stores the packed target SDK version and derives the two export format versions from the SDK
    // format-version table (both 0 when no row covers it).
    void SetVersionSDKToExport(std::uint32_t value);
    const std::uint32_t& GetExportQskVersion() const { return exportQskVersion_; }
    void SetExportQskVersion(std::uint32_t value) { exportQskVersion_ = value; }
    const std::uint32_t& GetExportQgnVersion() const { return exportQgnVersion_; }
    void SetExportQgnVersion(std::uint32_t value) { exportQgnVersion_ = value; }
    const MixerOperationMethod& GetMixerOperationMethod() const { return mixerOperationMethod_; }
    void SetMixerOperationMethod(MixerOperationMethod value) { mixerOperationMethod_ = value; }
    const bool& GetIsMixerOperationMethodSet() const { return isMixerOperationMethodSet_; }
    void SetIsMixerOperationMethodSet(bool value) { isMixerOperationMethodSet_ = value; }
    // Stores "PCN" for an empty text, "Default" or "None"; any other text unchanged.
    void SetHrtfType(std::string hrtfType);
    // The channel-configuration member of a key ("ChannelConfiguration1" ...); 0 for any other key.
    ChannelConfiguration GetChannelConfigurationByKey(const std::string& key) const;
    // The configuration used for material of `channels` channels (1 to 10, 12, 16, 25, 36, 49, 64); 0
    // for any other count.
    ChannelConfiguration GetChannelConfigurationForChannels(int channels) const;
    // The highest-order ambisonics code among the configurations of 64, 49, 36, 25, 16, 9 and 4
    // channels (each checked for its own order only); 0 when none holds one.
    std::int32_t GetHighestAmbisonicsConfiguration() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "ProjectV2".
    static const char* StaticBaseName();
    // new TwEmProjectV2; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    struct ChannelConfigurationSlot {
        const char* key;
        int channels;
        ChannelConfiguration TwEmProjectV2::*member;
    };
    using ChannelConfigurationSlots = std::array<ChannelConfigurationSlot, 16>;
    // The sixteen channel-configuration members with their keys and channel counts; built once.
    static const ChannelConfigurationSlots& ChannelSlots();

    UniqueScope uniqueScope_ = UniqueScope::CueSheet;
    std::string projectFilePath_;
    std::string bounceOutputPath_;
    bool bounceUseCueLength_ = true;
    bool bounceOverrideFile_ = false;
    bool bounceOpenLastBounceFile_ = true;
    bool bounceNewTrackLastBounceFile_ = false;
    bool fileUpdateWarningUse_ = true;
    bool useBom_ = true;
    bool categoryQueLimitApplyFlagOfQuelink_ = false;
    bool buildOfCuesheetWithMuteObject_ = true;
    bool useDrySendLevel_ = false;
    bool useSpecialCharactersInCueName_ = false;
    bool applyCueLimitOfLinkedCue_ = false;
    bool enablePlatformAssistedfeatures_ = false;
    std::int32_t bounceChannels_ = 2;
    std::int32_t bounceMaxTime_ = 120000;
    std::int32_t bounceBlankLength_ = 0;
    std::string cacheDirectory_;
    std::string backupDirectory_;
    std::string projectKey_;
    std::string qgnFileName_;
    std::string editionInfo_;
    ExternalCueSynthLinkType externalCueSynthLinkType_ = ExternalCueSynthLinkType::Id;
    CueIdUniqType cueIdUniqType_ = CueIdUniqType::CheSheet;
    std::uint64_t keyCode_ = 0;
    EncryptionKeyType encryptionKeyType_ = static_cast<EncryptionKeyType>(1);
    CharacterCodeTypes characterCodeType_ = CharacterCodeTypes::Utf8;
    LoopInterpretation loopInterpretation_ = static_cast<LoopInterpretation>(1);
    PreviewPreEncodeScriptType previewPreEncodeScriptEnableFlag_ = PreviewPreEncodeScriptType::ProjectSetting;
    std::string selectedPluginClassName_;
    std::string selectedPluginDllPath_;
    TwEmWaveMarkerTagSetting* waveFileMarkerTagSetting_ = nullptr;
    LipSyncFormatType lipSyncFormatType_ = LipSyncFormatType::WidthHeight;
    std::int32_t lipSyncFrameRate_ = 30;
    LipSyncFormatOption lipSyncFormatOption_ = LipSyncFormatOption::None;
    ChannelConfiguration channelConfiguration1_ = static_cast<ChannelConfiguration>(4);
    ChannelConfiguration channelConfiguration2_ = static_cast<ChannelConfiguration>(3);
    ChannelConfiguration channelConfiguration3_ = static_cast<ChannelConfiguration>(7);
    ChannelConfiguration channelConfiguration4_ = static_cast<ChannelConfiguration>(3075);
    ChannelConfiguration channelConfiguration5_ = static_cast<ChannelConfiguration>(3079);
    ChannelConfiguration channelConfiguration6_ = static_cast<ChannelConfiguration>(3087);
    ChannelConfiguration channelConfiguration7_ = static_cast<ChannelConfiguration>(3343);
    ChannelConfiguration channelConfiguration8_ = static_cast<ChannelConfiguration>(3135);
    ChannelConfiguration channelConfiguration9_ = static_cast<ChannelConfiguration>(0);
    ChannelConfiguration channelConfiguration10_ = static_cast<ChannelConfiguration>(0);
    ChannelConfiguration channelConfiguration12_ = static_cast<ChannelConfiguration>(0);
    ChannelConfiguration channelConfiguration16_ = static_cast<ChannelConfiguration>(0);
    ChannelConfiguration channelConfiguration25_ = static_cast<ChannelConfiguration>(0);
    ChannelConfiguration channelConfiguration36_ = static_cast<ChannelConfiguration>(0);
    ChannelConfiguration channelConfiguration49_ = static_cast<ChannelConfiguration>(0);
    ChannelConfiguration channelConfiguration64_ = static_cast<ChannelConfiguration>(0);
    SpatializerType softwareBinauralizerType_ = static_cast<SpatializerType>(0);
    std::string hrtfType_ = "PCN";
    std::string razivuVHrtfInfoPath_;
    bool embedQgnInfoInQsk_ = true;
    // A new project targets the newest SDK of the format-version table.
    std::uint32_t versionSDKToExport_ = LatestSdkVersion(GetSdkFormatVersionTable());
    std::uint32_t exportQskVersion_ = LatestQskFormatVersion(GetSdkFormatVersionTable());
    std::uint32_t exportQgnVersion_ = LatestQgnFormatVersion(GetSdkFormatVersionTable());
    MixerOperationMethod mixerOperationMethod_ = MixerOperationMethod::MultiOutputBus;
    bool isMixerOperationMethodSet_ = false;
};
