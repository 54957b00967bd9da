#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/effects/EffectMembers.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/classes/effects/TwEmDspFxParamBase.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"

// Equalisers that keep their bands as child objects. Each band child of the equaliser's band class
// contributes a block of parameter-list entries named "Band<n>: <member>" (n its "FilterNumber"); the
// list ends with "Bypass". Reading a list back finds the band by that prefix.
//
// Bands sharing one "FilterNumber" each get their own block: when the list is read back, the i-th
// entry of a given name goes to the i-th band of that number in child order (the last such band takes
// any further ones), so one band's values never land in another.

// One band of the 32-band equaliser.
class TwEmDspFx32BandEQFilter : public TwEmDspFxParamBase {
public:
    enum class FilterType : std::int32_t { LowShelf = 0, HiShelf = 1, Peaking = 2 };

    TwEmDspFx32BandEQFilter();
    TwEmDspFx32BandEQFilter(const TwEmDspFx32BandEQFilter& other);
    TwEmDspFx32BandEQFilter& operator=(const TwEmDspFx32BandEQFilter& other);
    ~TwEmDspFx32BandEQFilter() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFx32BandEQFilter)
    // Switching a band on or off applies to every snapshot: "UseFilter" only.
    bool IsBypassField(const std::string& key) const override;
    VYR_EM_OWN_DISPLAY_NAME(m_DisplayName)

    VYR_EFFECT_FIELD(std::int32_t, FilterNumber, 1)
    VYR_EFFECT_FIELD(bool, UseFilter, false)
    // Not a field of its own; the 32-band equaliser never uses it.
    VYR_EFFECT_FIELD(bool, BandEnabled, false)
    VYR_EFFECT_FIELD(FilterType, FilterType, FilterType::Peaking)
    VYR_EFFECT_FIELD(std::int32_t, Frequency, 24000)
    VYR_EFFECT_FIELD(float, Gain, 0.0f)
    VYR_EFFECT_FIELD(float, Q, 1.0f)

private:
    std::string m_DisplayName;
};

// One band of the channel-split equaliser: the 32-band members plus sixteen output-channel switches;
// BandEnabled carries the band's "Enabled" entry.
class TwEmDspFxChannelSplitEQFilter : public TwEmDspFxParamBase {
public:
    enum class FilterType : std::int32_t { LowShelf = 0, HiShelf = 1, Peaking = 2 };

    TwEmDspFxChannelSplitEQFilter();
    TwEmDspFxChannelSplitEQFilter(const TwEmDspFxChannelSplitEQFilter& other);
    TwEmDspFxChannelSplitEQFilter& operator=(const TwEmDspFxChannelSplitEQFilter& other);
    ~TwEmDspFxChannelSplitEQFilter() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxChannelSplitEQFilter)
    bool IsBypassField(const std::string& key) const override;
    VYR_EM_OWN_DISPLAY_NAME(m_DisplayName)

    VYR_EFFECT_FIELD(std::int32_t, FilterNumber, 1)
    VYR_EFFECT_FIELD(bool, UseFilter, false)
    VYR_EFFECT_FIELD(bool, BandEnabled, false)
    VYR_EFFECT_FIELD(FilterType, FilterType, FilterType::Peaking)
    VYR_EFFECT_FIELD(std::int32_t, Frequency, 24000)
    VYR_EFFECT_FIELD(float, Gain, 0.0f)
    VYR_EFFECT_FIELD(float, Q, 1.0f)
    VYR_EFFECT_FIELD(bool, ApplyL, true)
    VYR_EFFECT_FIELD(bool, ApplyR, true)
    VYR_EFFECT_FIELD(bool, ApplyC, true)
    VYR_EFFECT_FIELD(bool, ApplyLFE, true)
    VYR_EFFECT_FIELD(bool, ApplyLs, true)
    VYR_EFFECT_FIELD(bool, ApplyRs, true)
    VYR_EFFECT_FIELD(bool, ApplyLb, true)
    VYR_EFFECT_FIELD(bool, ApplyRb, true)
    VYR_EFFECT_FIELD(bool, ApplyLtf, true)
    VYR_EFFECT_FIELD(bool, ApplyRtf, true)
    VYR_EFFECT_FIELD(bool, ApplyLtb, true)
    VYR_EFFECT_FIELD(bool, ApplyRtb, true)
    VYR_EFFECT_FIELD(bool, ApplyEx1, true)
    VYR_EFFECT_FIELD(bool, ApplyEx2, true)
    VYR_EFFECT_FIELD(bool, ApplyEx3, true)
    VYR_EFFECT_FIELD(bool, ApplyEx4, true)

private:
    std::string m_DisplayName;
};

// The 32-band equaliser ("32BandsEqualizer"): 6 entries per band child, then "Bypass".
class TwEmDspFx32BandEQ : public TwEmDspFxCustomPluginOskel {
public:
    TwEmDspFx32BandEQ();
    TwEmDspFx32BandEQ(const TwEmDspFx32BandEQ& other);
    TwEmDspFx32BandEQ& operator=(const TwEmDspFx32BandEQ& other);
    ~TwEmDspFx32BandEQ() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFx32BandEQ)
    // Lists every band child (of the band class or derived) in child order, stores the list and reads
    // it back (bringing the bands into range). True.
    bool UpdateParametersFromFields() override;
    // Reads the stored list into the band children by prefix and member word. True.
    bool ApplyParametersToFields() override;

    // The number of children exactly of the band class that are switched on; recomputed on each call.
    const std::int32_t& GetActiveFilterCount() const;

private:
    mutable std::int32_t activeFilterCount_ = 0;
};

// The channel-split equaliser ("ChannelSplitEqualizer"): 22 entries per band child, then "Bypass".
class TwEmDspFxChannelSplitEQ : public TwEmDspFxCustomPluginOskel {
public:
    TwEmDspFxChannelSplitEQ();
    TwEmDspFxChannelSplitEQ(const TwEmDspFxChannelSplitEQ& other);
    TwEmDspFxChannelSplitEQ& operator=(const TwEmDspFxChannelSplitEQ& other);
    ~TwEmDspFxChannelSplitEQ() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxChannelSplitEQ)
    bool UpdateParametersFromFields() override;
    bool ApplyParametersToFields() override;

    const std::int32_t& GetActiveFilterCount() const;

private:
    mutable std::int32_t activeFilterCount_ = 0;
};
