#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmCueSynthCue;

// The cue sheet: the container of cues and cue folders that the build turns into one QSK binary with
// its wave banks. Gives its cues their cue-level defaults, keeps the output settings of its build and
// the state the last build left on it, and finds the bus map it inherits from its ancestors.
class TwEmCueSheet : public TwEmBase,
                     public ITwEmFolder,
                     public ITwEmColor,
                     public ITwEmBusMapReferenceObject {
public:
    using EncryptionKeyType = Vyrco::Zqv2::VyrTonweave::TwObjects::EncryptionKeyType;
    using SortType = Vyrco::Zqv2::VyrTonweave::TwObjects::SortType;
    enum class PriorityType : std::int32_t { LastPriority = 0, FirstPriority = 1 };
    // Stored under the keys "Automatic adjustment" and "Manual Setting".
    enum class InGamePreviewMaxSizeReservationType : std::int32_t {
        AutomaticAdjustment = 0,
        ManualSetting = 1
    };

    // The defaults of the member table; colour (0, 0, 0, 0), no bus map.
    TwEmCueSheet();
    TwEmCueSheet(const TwEmCueSheet& other);
    TwEmCueSheet& operator=(const TwEmCueSheet& other);
    ~TwEmCueSheet() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSheet)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // The cue sheet's own flag: its colour is always editable.
    const bool& GetCanEditColor() const override;
    // The bus map of the nearest ancestor whose class carries a bus map and has one set; the cue
    // sheet's own bus map is not consulted. Null when none. Main thread.
    TwEmBusMap* GetInheritedBusMap() const override;

    virtual const bool& GetPlaybackLimitEnableFlag() const;
    virtual void SetPlaybackLimitEnableFlag(bool value);
    virtual const std::uint32_t& GetPlaybackLimits() const;
    virtual void SetPlaybackLimits(std::uint32_t value);
    virtual const PriorityType& GetCuePriorityType() const;
    virtual void SetCuePriorityType(PriorityType value);

    // The cues below the sheet in tree order, depth first through cue folders (and their subclasses);
    // children of cues and other objects are not visited. Main thread.
    std::vector<TwEmCueSynthCue*> GetCues() const;

#define VYR_CUE_SHEET_ACCESSORS(Type, Name, member) \
    const Type& Get##Name() const {                 \
        return member;                              \
    }                                               \
    void Set##Name(Type value) {                    \
        member = std::move(value);                  \
    }
    VYR_CUE_SHEET_ACCESSORS(float, Volume, volume_)
    VYR_CUE_SHEET_ACCESSORS(std::uint32_t, StartCueId, startCueId_)
    VYR_CUE_SHEET_ACCESSORS(std::string, QskOutputDirectory, qskOutputDirectory_)
    VYR_CUE_SHEET_ACCESSORS(std::string, QdpOutputPath, qdpOutputPath_)
    VYR_CUE_SHEET_ACCESSORS(std::string, QdpStreamFilePath, qdpStreamFilePath_)
    VYR_CUE_SHEET_ACCESSORS(std::vector<std::string>, AdditionalQdpPaths, additionalQdpPaths_)
    VYR_CUE_SHEET_ACCESSORS(std::uint16_t, QdpHash, qdpHash_)
    VYR_CUE_SHEET_ACCESSORS(bool, SkipQdpBuild, skipQdpBuild_)
    VYR_CUE_SHEET_ACCESSORS(EncryptionKeyType, EncryptionKeyType, encryptionKeyType_)
    VYR_CUE_SHEET_ACCESSORS(std::uint64_t, KeyCode, keyCode_)
    VYR_CUE_SHEET_ACCESSORS(bool, IncludesCueNameToQsk, includesCueNameToQsk_)
    VYR_CUE_SHEET_ACCESSORS(std::uint32_t, LastOutputCueSheetSize, lastOutputCueSheetSize_)
    VYR_CUE_SHEET_ACCESSORS(bool, IngamePreviewUpdateFlag, ingamePreviewUpdateFlag_)
    VYR_CUE_SHEET_ACCESSORS(bool, EmbedLinkCue, embedLinkCue_)
    VYR_CUE_SHEET_ACCESSORS(std::uint32_t, CueSheetLimitSize, cueSheetLimitSize_)
    VYR_CUE_SHEET_ACCESSORS(bool, CueSheetPaddingSizeEnableFlag, paddingEnable_)
    VYR_CUE_SHEET_ACCESSORS(std::uint32_t, CueSheetPaddingSize, paddingSize_)
    VYR_CUE_SHEET_ACCESSORS(SortType, SortType, sortType_)
    VYR_CUE_SHEET_ACCESSORS(std::vector<Vyrco::Pelago::Pelago2Object*>, SoundProgramBanks, soundProgramBanks_)
    VYR_CUE_SHEET_ACCESSORS(InGamePreviewMaxSizeReservationType, InGamePreviewMaxSizeReservationType,
                            reservationType_)
    VYR_CUE_SHEET_ACCESSORS(std::uint32_t, Divisor4RoundUpSetting, divisor4RoundUp_)
    VYR_CUE_SHEET_ACCESSORS(std::uint32_t, MaxSize4ManualSetting, maxSize4Manual_)
#undef VYR_CUE_SHEET_ACCESSORS

private:
    float volume_ = 1.0f;
    bool playbackLimitEnableFlag_ = false;
    std::uint32_t playbackLimits_ = 1;
    PriorityType cuePriorityType_ = PriorityType::LastPriority;
    std::uint32_t startCueId_ = 0;
    std::string qskOutputDirectory_;
    std::string qdpOutputPath_;
    std::string qdpStreamFilePath_;
    std::vector<std::string> additionalQdpPaths_;
    std::uint16_t qdpHash_ = 0;
    bool skipQdpBuild_ = false;
    EncryptionKeyType encryptionKeyType_ = static_cast<EncryptionKeyType>(0);
    std::uint64_t keyCode_ = 0;
    bool includesCueNameToQsk_ = true;
    std::uint32_t lastOutputCueSheetSize_ = 0;
    bool ingamePreviewUpdateFlag_ = true;
    bool embedLinkCue_ = false;
    std::uint32_t cueSheetLimitSize_ = 0x800000;
    bool paddingEnable_ = true;
    std::uint32_t paddingSize_ = 2048;
    bool canEditColor_ = true;
    SortType sortType_ = static_cast<SortType>(0);
    std::vector<Vyrco::Pelago::Pelago2Object*> soundProgramBanks_;
    InGamePreviewMaxSizeReservationType reservationType_ =
        InGamePreviewMaxSizeReservationType::AutomaticAdjustment;
    std::uint32_t divisor4RoundUp_ = 2048;
    std::uint32_t maxSize4Manual_ = 0x800000;
};
