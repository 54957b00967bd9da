#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/effects/EffectMembers.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"

// Reverb effects of a bus and the project's impulse responses. Made by "VYRKIT".

// Algorithmic reverb ("Reverb"), sized once by a maximum room size and pre-delay (common to all
// snapshots, as is the configuration mode).
class TwEmDspFxReverb : public TwEmDspFxBase {
public:
    enum class ConfigMode : std::int32_t { Surround = 0, Stereo = 1, RearOnly = 2, CenterOnly = 3 };

    TwEmDspFxReverb();
    TwEmDspFxReverb(const TwEmDspFxReverb& other);
    TwEmDspFxReverb& operator=(const TwEmDspFxReverb& other);
    ~TwEmDspFxReverb() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxReverb)
    // 1 when a value would leave "CofLow" above "CofHi", "PreDelay" above "ConfigMaxPreDelay" or
    // "RoomSize" above "ConfigMaxRoomSize", or is not a number; equal values and NaN pass.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // "ConfigMaxPreDelay", "ConfigMaxRoomSize", "ConfigMode" and "Bypass".
    bool IsBypassField(const std::string& key) const override;

    VYR_EFFECT_FIELD(float, ConfigMaxRoomSize, 50.0f)
    VYR_EFFECT_FIELD(float, RoomSize, 10.0f)
    VYR_EFFECT_FIELD(float, ConfigMaxPreDelay, 1000.0f)
    VYR_EFFECT_FIELD(float, PreDelay, 20.0f)
    VYR_EFFECT_FIELD(float, ReverbTime, 2000.0f)
    VYR_EFFECT_FIELD(float, CofLow, 0.0f)
    VYR_EFFECT_FIELD(float, CofHi, 8000.0f)
    VYR_EFFECT_FIELD(ConfigMode, ConfigMode, ConfigMode::Surround)
};

// I3DL2 reverb ("I3DL2Reverb"); defaults are the "GENERIC" environment with a silent centre channel.
class TwEmDspFxI3DL2Reverb : public TwEmDspFxBase {
public:
    enum class MODULE_VERSION : std::int32_t { Version1 = 1, Version2 = 2 };
    // The I3DL2 environments; the class only stores the choice.
    enum class REVERB_PRESET : std::int32_t {
        GENERIC = 0,
        PADDED_CELL = 1,
        ROOM = 2,
        BATHROOM = 3,
        LIVING_ROOM = 4,
        STONE_ROOM = 5,
        AUDITORIUM = 6,
        CONCERT_HALL = 7,
        CAVE = 8,
        ARENA = 9,
        HANGAR = 10,
        CARPETED_HALLWAY = 11,
        HALLWAY = 12,
        STONE_CORRIDOR = 13,
        ALLEY = 14,
        FOREST = 15,
        CITY = 16,
        MOUNTAINS = 17,
        QUARRY = 18,
        PLAIN = 19,
        PARKING_LOT = 20,
        SEWER_PIPE = 21,
        UNDERWATER = 22,
        SMALL_ROOM = 23,
        MEDIUM_ROOM = 24,
        LARGE_ROOM = 25,
        MEDIUM_HALL = 26,
        LARGE_HALL = 27,
        PLATE = 28,
    };

    TwEmDspFxI3DL2Reverb();
    TwEmDspFxI3DL2Reverb(const TwEmDspFxI3DL2Reverb& other);
    TwEmDspFxI3DL2Reverb& operator=(const TwEmDspFxI3DL2Reverb& other);
    ~TwEmDspFxI3DL2Reverb() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxI3DL2Reverb)
    // "ModuleVersion" and "Bypass".
    bool IsBypassField(const std::string& key) const override;

    VYR_EFFECT_FIELD(MODULE_VERSION, ModuleVersion, MODULE_VERSION::Version1)
    VYR_EFFECT_FIELD(REVERB_PRESET, PresetType, REVERB_PRESET::GENERIC)
    VYR_EFFECT_FIELD(float, Room, -1000.0f)
    VYR_EFFECT_FIELD(float, RoomHF, -100.0f)
    VYR_EFFECT_FIELD(float, DecayTime, 1.49f)
    VYR_EFFECT_FIELD(float, DecayHFRatio, 0.83f)
    VYR_EFFECT_FIELD(float, Reflections, -2602.0f)
    VYR_EFFECT_FIELD(float, ReflectionsDelay, 0.007f)
    VYR_EFFECT_FIELD(float, Reverb, 200.0f)
    VYR_EFFECT_FIELD(float, ReverbDelay, 0.011f)
    VYR_EFFECT_FIELD(float, Diffusion, 100.0f)
    VYR_EFFECT_FIELD(float, Density, 100.0f)
    VYR_EFFECT_FIELD(float, HFReference, 5000.0f)
    VYR_EFFECT_FIELD(float, FrontInput, 0.0f)
    VYR_EFFECT_FIELD(float, RearInput, 0.0f)
    VYR_EFFECT_FIELD(float, CenterInput, -10000.0f)
    VYR_EFFECT_FIELD(float, FrontOutput, 0.0f)
    VYR_EFFECT_FIELD(float, RearOutput, 0.0f)
    VYR_EFFECT_FIELD(float, CenterOutput, -10000.0f)
};

// Convolution reverb ("IRReverb"). "IrIndex" is the chosen impulse response as a position normalised
// to 0 … 1 over the list of impulse responses (see IrIndexToPosition).
class TwEmDspFxIRReverb : public TwEmDspFxCustomPluginOskel {
public:
    TwEmDspFxIRReverb();
    TwEmDspFxIRReverb(const TwEmDspFxIRReverb& other);
    TwEmDspFxIRReverb& operator=(const TwEmDspFxIRReverb& other);
    ~TwEmDspFxIRReverb() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxIRReverb)
    // 15 entries: levels, eight channel gains, IrIndex, NotifyUpdateIRWaves (0), Bypass. True.
    bool UpdateParametersFromFields() override;
    // By name; also "BlockSize" and "NumMaxIRBlocks", which the list built here does not carry. True.
    bool ApplyParametersToFields() override;

    // The position in a list of `count` impulse responses that `irIndex` selects: irIndex · (count − 1)
    // rounded half away from zero, kept inside the list (a value outside 0 … 1, NaN included, selects the
    // nearest end; NaN the first); -1 ("none") for an empty list. Any thread.
    static int IrIndexToPosition(float irIndex, int count);

    // Whether the saved plug-in state has been restored into the live instance (not a field).
    bool GetFlag() const { return flag_; }
    void SetFlag(bool restored) { flag_ = restored; }

    VYR_EFFECT_FIELD(float, Dry, 1.0f)
    VYR_EFFECT_FIELD(float, Wet, 0.1f)
    VYR_EFFECT_FIELD(float, ReverbGain, 1.0f)
    VYR_EFFECT_FIELD(float, InputSeparationRatio, 0.0f)
    VYR_EFFECT_FIELD(float, FrontInput, 1.0f)
    VYR_EFFECT_FIELD(float, CenterInput, 0.1f)
    VYR_EFFECT_FIELD(float, SurroundInput, 0.0f)
    VYR_EFFECT_FIELD(float, SurroundBackInput, 0.0f)
    VYR_EFFECT_FIELD(float, FrontOutput, 0.0f)
    VYR_EFFECT_FIELD(float, CenterOutput, 0.0f)
    VYR_EFFECT_FIELD(float, SurroundOutput, 0.0f)
    VYR_EFFECT_FIELD(float, SurroundBackOutput, 0.0f)
    VYR_EFFECT_FIELD(float, IrIndex, 0.0f)
    VYR_EFFECT_FIELD(std::int32_t, BlockSize, 512)
    VYR_EFFECT_FIELD(std::int32_t, NumMaxIRBlocks, 0)

private:
    bool flag_ = false;
};

// The project's folder of impulse responses. Fixed: not deletable, movable, copyable or renamable.
class TwEmIRReverbItemFolder : public TwEmBase, public ITwEmFileInfo {
public:
    TwEmIRReverbItemFolder();
    TwEmIRReverbItemFolder(const TwEmIRReverbItemFolder& other);
    TwEmIRReverbItemFolder& operator=(const TwEmIRReverbItemFolder& other);
    ~TwEmIRReverbItemFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmIRReverbItemFolder)
    VYR_EM_CLASS_PREDICATES

    VYR_EFFECT_FIELD(std::int32_t, BlockSize, 512)
    VYR_EFFECT_FIELD(std::string, IRFolderAbsolutePath, std::string())
};

// One impulse response, named by its wave file. Deletable and copyable.
class TwEmIRReverbItem : public TwEmBase {
public:
    TwEmIRReverbItem();
    TwEmIRReverbItem(const TwEmIRReverbItem& other);
    TwEmIRReverbItem& operator=(const TwEmIRReverbItem& other);
    ~TwEmIRReverbItem() override;

    VYR_EM_CLASS_IDENTITY(TwEmIRReverbItem)
    VYR_EM_CLASS_PREDICATES

    VYR_EFFECT_FIELD(std::string, IRWaveName, std::string())
};
