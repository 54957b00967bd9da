#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object_model/classes/effects/EffectMembers.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"

// The renderer surround effect ("Ambiplex"): a mode, a delay bounded by a configured maximum, a
// surround gain, a front mute and three equaliser bands each for the front and the surround side.
// Its parameter list names entries with display texts ("Max Delay Time", "Front Band1: Gain") that a
// name table maps back to the field keys.
//
// A band list holds five entries by position: enabled, type, frequency, quality, gain. A list with
// fewer entries (from an older or edited file) is read with the defaults for the missing positions and
// completed with them when a value is written there.
//
// The front mute travels as an on/off switch; reading it back changes "FrontGain" only when the
// switch differs from the current state (an unmuted effect becomes -96 dB, a muted one 0 dB), so a
// user's front gain survives a refresh of the list.
class TwEmDspFxAmbiplex : public TwEmDspFxCustomPluginOskel {
public:
    enum class Mode : std::int32_t { EnumMode_Straight = 0, EnumMode_Cross = 1, EnumMode_Matrix = 2 };
    using BandList = std::vector<Vyrco::Pelago::Pelago2FieldValue<float>>;
    // Band entry kinds, which are also the positions in a band list.
    enum BandEntryKind : int { Enabled = 0, Type = 1, Frequency = 2, Quality = 3, Gain = 4, Undefined = 5 };

    TwEmDspFxAmbiplex();
    TwEmDspFxAmbiplex(const TwEmDspFxAmbiplex& other);
    TwEmDspFxAmbiplex& operator=(const TwEmDspFxAmbiplex& other);
    ~TwEmDspFxAmbiplex() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxAmbiplex)
    // 1 for a "ConfigMaxDelayTime" below the current "DelayTime", a "DelayTime" above the current
    // "ConfigMaxDelayTime", or a value that is not a number; NaN and equal values pass. Never throws.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // "ConfigMaxDelayTime" and "Bypass" only ("SideChainInputBus" is not common here).
    bool IsBypassField(const std::string& key) const override;
    // Builds the 36-entry list and stores it (reading it back). True.
    bool UpdateParametersFromFields() override;
    // Reads the stored list through the name table. True.
    bool ApplyParametersToFields() override;
    // {"ConfigMaxDelayTime"}, shared by all objects.
    const std::vector<std::string>& GetConfigFieldKeys() const override;
    // "DelayTime" for "ConfigMaxDelayTime", else empty.
    std::string GetLinkedParameterName(const std::string& key) const override;

    // The five default entries of a band with the given frequency.
    static BandList MakeDefaultBandList(float frequency);
    // "Enabled", "Type", "Frequency", "Quality", "Gain"; "Undefined" for any other kind.
    static const char* BandEntryKindName(int kind);
    // The field key of a parameter name (band names lose their white space; display names map to
    // their keys; anything else is returned unchanged).
    static std::string ParameterNameToFieldKey(const std::string& name);
    // The kind whose text occurs first in the order Enabled, Type, Frequency, Gain, Quality; Undefined.
    static int FindBandEntryKind(const std::string& name);

    VYR_EFFECT_FIELD(float, ConfigMaxDelayTime, 100.0f)
    VYR_EFFECT_FIELD(float, DelayTime, 50.0f)
    VYR_EFFECT_FIELD(float, Gain, -6.0f)
    VYR_EFFECT_FIELD(float, FrontGain, 0.0f)
    VYR_EFFECT_FIELD(float, SurroundGain, -6.0f)
    VYR_EFFECT_FIELD(Mode, Mode, Mode::EnumMode_Cross)

    // Band n (1 … 3) of the front (false) or surround (true) side.
    const BandList& GetBand(bool surround, int n) const { return bands_[(surround ? 3 : 0) + n - 1]; }
#define VYR_AMBIPLEX_BAND(Name, index)   \
    const BandList& Get##Name() const {  \
        return bands_[index];            \
    }                                    \
    void Set##Name(BandList list) {      \
        bands_[index] = std::move(list); \
    }
    VYR_AMBIPLEX_BAND(FrontBand1, 0)
    VYR_AMBIPLEX_BAND(FrontBand2, 1)
    VYR_AMBIPLEX_BAND(FrontBand3, 2)
    VYR_AMBIPLEX_BAND(SurroundBand1, 3)
    VYR_AMBIPLEX_BAND(SurroundBand2, 4)
    VYR_AMBIPLEX_BAND(SurroundBand3, 5)
#undef VYR_AMBIPLEX_BAND

private:
    // The default frequency of band slot 0 … 5 (front 1 … 3, surround 1 … 3).
    static float DefaultBandFrequency(int slot);

    BandList bands_[6];
};
