#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/enumerations/SharedEnumerations.h"

// The loudspeaker layout with which a target that allows one (PC, Public) is previewed: the speaker
// mapping, the horizontal speaker angles, the number of output channels and the centre-pan,
// headphone, binauralizer and spatial-audio switches.
//
// The angle list is stored in files as its text "SpeakerAnglesStr"; reading a project sets the list
// through SetSpeakerAnglesStr.
class TwEmSpeakerSetting : public TwEmBase {
public:
    using SpatializerType = Vyrco::Zqv2::VyrTonweave::TwObjects::SpatializerType;
    enum class SpeakerMapping : std::int32_t {
        FiveDotOne = 0,
        SevenDotOne = 1,
        FiveDotOneDotTwo = 2,
        SevenDotOneDotFour = 3,
        _7_1_4_4 = 4,
    };

    // 5.1, angles -30, 30, -120, 120, 6 output channels, spatial audio on with the Vyr binauralizer.
    TwEmSpeakerSetting();
    TwEmSpeakerSetting(const TwEmSpeakerSetting& other);
    TwEmSpeakerSetting& operator=(const TwEmSpeakerSetting& other);
    ~TwEmSpeakerSetting() override;

    VYR_EM_CLASS_IDENTITY(TwEmSpeakerSetting)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES

    const SpeakerMapping& GetSpeakerMapping() const { return speakerMapping_; }
    void SetSpeakerMapping(SpeakerMapping value) { speakerMapping_ = value; }
    // Angles in degrees.
    const std::vector<float>& GetSpeakerAngles() const { return speakerAngles_; }
    void SetSpeakerAngles(std::vector<float> angles) { speakerAngles_ = std::move(angles); }
    // The angles written with at most seven significant digits (shortest general form), separated by
    // "," — recomputed from the list on every call. Any thread over an unchanging object.
    const std::string& GetSpeakerAnglesStr() const;
    // Replaces the list with the numbers of `text` (separated by ",", empty pieces skipped, leading
    // white space allowed, each number ending at the first character that cannot continue it). Never
    // throws: when a piece does not begin with a number the list keeps its previous contents (see
    // ParseSpeakerAngles to report it).
    void SetSpeakerAnglesStr(std::string text);
    const std::int32_t& GetOutputChannels() const { return outputChannels_; }
    void SetOutputChannels(std::int32_t value) { outputChannels_ = value; }
    const bool& GetIncludeCenterInSurroundPan() const { return includeCenterInSurroundPan_; }
    void SetIncludeCenterInSurroundPan(bool value) { includeCenterInSurroundPan_ = value; }
    const bool& GetHeadphoneMode() const { return headphoneMode_; }
    void SetHeadphoneMode(bool value) { headphoneMode_ = value; }
    const bool& GetEnableBinauralizer() const { return enableBinauralizer_; }
    void SetEnableBinauralizer(bool value) { enableBinauralizer_ = value; }
    const bool& GetEnableSpatialAudio() const { return enableSpatialAudio_; }
    void SetEnableSpatialAudio(bool value) { enableSpatialAudio_ = value; }
    const SpatializerType& GetSpatializerType() const { return spatializerType_; }
    void SetSpatializerType(SpatializerType value) { spatializerType_ = value; }

    // The seven dialog slots (left, right, centre, left surround, right surround, left back, right
    // back) filled from the stored angles; the fallback 30, 30, 0, 120, 120, 0, 0 for a list of an
    // unexpected length.
    std::vector<float> GetSpeakerAngleSlots() const;

    // Parses an angle text as SetSpeakerAnglesStr does into `angles` (replaced). False, with `angles`
    // holding the numbers before it, when a piece does not begin with a number. Any thread.
    static bool ParseSpeakerAngles(const std::string& text, std::vector<float>& angles);
    // The output channel count of a speaker setting: 8 for null; 6 for 5.1, 12 for 7.1.4, 16 for
    // 7.1.4.4, 8 for every other mapping. OutputChannels is not consulted.
    static std::int32_t GetSpeakerMappingChannelCount(const TwEmSpeakerSetting* setting);
    // The angle list for the dialog's slots: mapping 0 with at least five slots gives s0, s1, [s2 when
    // centre], s3, s4; mapping 1 with at least seven slots gives s0, s1, [s2], s3, s4, s5, s6; anything
    // else -30, 30, -120, 120.
    static std::vector<float> MakeSpeakerAnglesFromSlots(const std::vector<float>& slots,
                                                         std::int32_t mapping, bool centre);

private:
    SpeakerMapping speakerMapping_ = SpeakerMapping::FiveDotOne;
    std::vector<float> speakerAngles_{-30.0f, 30.0f, -120.0f, 120.0f};
    mutable std::string speakerAnglesStr_ = "30,30,120,120";
    std::int32_t outputChannels_ = 6;
    bool includeCenterInSurroundPan_ = false;
    bool headphoneMode_ = false;
    bool enableBinauralizer_ = false;
    bool enableSpatialAudio_ = true;
    SpatializerType spatializerType_ = static_cast<SpatializerType>(1);
};
