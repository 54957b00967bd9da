#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"

namespace Vyrco::Pelago {
class Pelago2Variant;
}

// One output port of the project: a named audio or vibration destination with its own mixer choice
// and fallback. A port named "_ambisonics", "_7_1_4", "_object_based_audio", "_pass_through" or
// "_vizovo" stands for a special output of the sound runtime; its name decides which fields apply and
// what the class predicates answer. The default mixer (ITwEmDefaultDspSetting part) is non-owning.
class TwEmOutputPort : public TwEmBase, public ITwEmDefaultDspSetting {
public:
    enum class OutputPortType : std::int32_t { Audio = 0, Vibration = 1 };
    enum class Fallback : std::int32_t {
        NoPlayback = 0,
        FallbackToMainOutput = 1,
        FallbackToDedicatedOutput = 2
    };
    enum class ReservedNameType : std::int32_t {
        None = 0,
        Ambisonics = 1,
        _7_1_4 = 2,
        ObjectBasedAudio = 3,
        PassThrough = 4,
        Vizovo = 5
    };

    // An audio port falling back to the main output, no default mixer.
    TwEmOutputPort();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmOutputPort(const TwEmOutputPort& other);
    TwEmOutputPort& operator=(const TwEmOutputPort& other);
    ~TwEmOutputPort() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmOutputPort".
    const char* GetTypeName() const override;
    // A new TwEmOutputPort made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // CanDelete: false while the reserved port is in use. CanMove: true. CanCopy, CanRename: false for
    // a reserved name.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // "DisplayName"/"PelagoName": 2 for the five reserved names. "OutputPortEnableMonauralMix": 2 unless
    // the port is a vibration port. Otherwise 0.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // "OutputPortType" only for unreserved names; the monaural mix for vibration ports; the platform
    // features for the ambisonics port; "UseDedicatedMixer" for the 7.1.4 port; "Fallback" for the
    // object-based-audio port; "DefaultMixer" of a pass-through port without one only when the
    // project's DSP-setting folder offers at least two choices. Every other key: editable.
    bool IsFieldEditable(const std::string& key) const override;
    // "DefaultMixer" for pass-through ports, the monaural mix for vibration ports, "UseDedicatedMixer"
    // for reserved names, "Fallback" for the object-based-audio port; every other key is visible.
    bool IsFieldVisible(const std::string& key) const override;

    const OutputPortType& GetOutputPortType() const { return outputPortType_; }
    void SetOutputPortType(OutputPortType value) { outputPortType_ = value; }
    const bool& GetOutputPortEnableMonauralMix() const { return outputPortEnableMonauralMix_; }
    void SetOutputPortEnableMonauralMix(bool value) { outputPortEnableMonauralMix_ = value; }
    const bool& GetUseDedicatedMixer() const { return useDedicatedMixer_; }
    void SetUseDedicatedMixer(bool value) { useDedicatedMixer_ = value; }
    const bool& GetEnablePrioritizePlatformFeatures() const { return enablePrioritizePlatformFeatures_; }
    void SetEnablePrioritizePlatformFeatures(bool value) { enablePrioritizePlatformFeatures_ = value; }
    const Fallback& GetFallback() const { return fallback_; }
    void SetFallback(Fallback value) { fallback_ = value; }
    // Set by project creation and upgrade for the reserved ambisonics and 7.1.4 ports.
    const bool& GetReservedPortMark() const { return reservedPortMark_; }
    void SetReservedPortMark(bool value) { reservedPortMark_ = value; }
    // The reserved-name type of a port's object name; None for a null port.
    static ReservedNameType GetReservedNameType(const TwEmOutputPort* port);
    // The reserved-name type of a name (exact, case-sensitive).
    static ReservedNameType GetReservedNameTypeOfName(const std::string& name);
    // Ambisonics port: the project targets an ambisonics configuration; 7.1.4 port: the project sets a
    // 12-channel configuration. False for other ports, a null port or a port in no project.
    static bool IsReservedPortInUse(const TwEmOutputPort* port);
    // The topmost ancestor (the object itself without a parent).
    const Vyrco::Pelago::Pelago2Object* GetRoot() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "OutputPort".
    static const char* StaticBaseName();
    // new TwEmOutputPort; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    OutputPortType outputPortType_ = OutputPortType::Audio;
    bool outputPortEnableMonauralMix_ = false;
    bool useDedicatedMixer_ = false;
    bool enablePrioritizePlatformFeatures_ = false;
    Fallback fallback_ = Fallback::FallbackToMainOutput;
    bool reservedPortMark_ = false;
};
