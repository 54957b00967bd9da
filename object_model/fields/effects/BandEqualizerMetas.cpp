#include "object_model/fields/effects/BandEqualizerMetas.h"

#include <string>

#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/effects/MixerEffectMetas.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace MixerEffectRows;

namespace {

// The two band-list equalisers describe themselves alike; only the display order of the band count
// and the class text differ. The count is worked out from the band children on every read.
template <class Eq>
void RegisterBandListEqualizer(const char* className, int32_t countOrder, const char* displayText) {
    auto meta = BeginEmClassMeta<Eq>(className);
    meta.AddField(ReadOnlyVendorName<Eq>());
    meta.AddField(ShownReadOnly<&Eq::GetActiveFilterCount>(
        meta, "ActiveFilterCount",
        {countOrder, 100, Preset::None, "Active Filters", "Number of Active Filters (0 - 32)"}));
    meta.AddField(HiddenSideChainInputBus(meta));
    AddRendererEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText(displayText));
    meta.Register();
}

// Both equalisers' bands carry an enumeration FilterType of their own with the same members, and
// the same six filter rows. The band number and the frequency are written in every file: the
// renderer needs both for every band.
template <class Band>
void AddBandFilterRows(ClassMetaBuilder& meta) {
    RegisterClassEnum<typename Band::FilterType>(meta, {
                                                           {0, "LowShelf", "Low Shelf"},
                                                           {1, "HiShelf", "Hi Shelf"},
                                                           {2, "Peaking", "Peaking"},
                                                       });
    const ClassMetaBuilder& m = meta;
    meta.AddField(Row<&Band::GetFilterNumber, &Band::SetFilterNumber>("FilterNumber", kStoredAlways));
    meta.AddField(Stored<&Band::GetUseFilter, &Band::SetUseFilter>(
        m, "UseFilter", {1, 100, Preset::YesNo, "Use Filter", "Use this filter or not"}));
    meta.AddField(Stored<&Band::GetFilterType, &Band::SetFilterType>(
        m, "FilterType", {2, 100, Preset::Enum, "Filter Type", "Type of filter"}));
    meta.AddField(Stored<&Band::GetFrequency, &Band::SetFrequency>(
        m, "Frequency",
        {3, 100, Preset::Rate_0_24000, "Frequency", "Center or cutoff frequency of filter (0 - 24000 [Hz])"},
        kStoredAlways));
    meta.AddField(Stored<&Band::GetGain, &Band::SetGain>(
        m, "Gain", {4, 100, Preset::Gain_24_M24, "Gain [dB]", "Gain value of filter (-24.00 - 24.00 [dB])"}));
    meta.AddField(Stored<&Band::GetQ, &Band::SetQ>(
        m, "Q", {5, 100, Preset::BiquadQ, "Q", "Q value of biquad filter (0.10 - 10.00)"}));
}

// The band's own display name, registered again over the parameter base's row: never written and
// hidden; the empty texts stay empty, nothing to translate.
template <class Band>
void AddBandDisplayNameAndBases(ClassMetaBuilder& meta) {
    meta.AddField(Stored<&Band::GetDisplayName, &Band::SetDisplayName>(
        meta, "DisplayName", {0, 0, Preset::None, "", ""}, kUnstored));
    meta.AddBase(TwEmDspFxParamBase::StaticType());
    meta.AddBase(TwEmBase::StaticType());
}

using SplitBand = TwEmDspFxChannelSplitEQFilter;

// One output-channel switch of a channel-split band: the key, the label the texts use, the display
// order.
struct ChannelSwitch {
    const char* key;
    const char* label;
    int32_t order;
    const bool& (SplitBand::*get)() const;
    void (SplitBand::*set)(bool);
};

// The extra channels spell "EX" in their keys and "Ex" everywhere else; Rs and Lb share order 11.
#define VYR_SWITCH(Label, Key, order) \
    { #Key, #Label, order, &SplitBand::GetApply##Label, &SplitBand::SetApply##Label }
constexpr ChannelSwitch kChannelSwitches[] = {
    VYR_SWITCH(L, ApplyL, 6),      VYR_SWITCH(R, ApplyR, 7),      VYR_SWITCH(C, ApplyC, 8),
    VYR_SWITCH(LFE, ApplyLFE, 9),  VYR_SWITCH(Ls, ApplyLs, 10),   VYR_SWITCH(Rs, ApplyRs, 11),
    VYR_SWITCH(Lb, ApplyLb, 11),   VYR_SWITCH(Rb, ApplyRb, 12),   VYR_SWITCH(Ltf, ApplyLtf, 13),
    VYR_SWITCH(Rtf, ApplyRtf, 14), VYR_SWITCH(Ltb, ApplyLtb, 15), VYR_SWITCH(Rtb, ApplyRtb, 16),
    VYR_SWITCH(Ex1, ApplyEX1, 17), VYR_SWITCH(Ex2, ApplyEX2, 18), VYR_SWITCH(Ex3, ApplyEX3, 19),
    VYR_SWITCH(Ex4, ApplyEX4, 20),
};
#undef VYR_SWITCH

}  // namespace

void RegisterMetaTwEmDspFx32BandEQ() {
    RegisterBandListEqualizer<TwEmDspFx32BandEQ>("TwEmDspFx32BandEQ", 10, "32-Bands EQ");
}

void RegisterMetaTwEmDspFxChannelSplitEQ() {
    RegisterBandListEqualizer<TwEmDspFxChannelSplitEQ>("TwEmDspFxChannelSplitEQ", 1000, "ChannelSplit EQ");
}

void RegisterMetaTwEmDspFx32BandEQFilter() {
    using Band = TwEmDspFx32BandEQFilter;
    auto meta = BeginEmClassMeta<Band>("TwEmDspFx32BandEQFilter");
    AddBandFilterRows<Band>(meta);
    AddBandDisplayNameAndBases<Band>(meta);
    meta.Register();
}

void RegisterMetaTwEmDspFxChannelSplitEQFilter() {
    auto meta = BeginEmClassMeta<SplitBand>("TwEmDspFxChannelSplitEQFilter");
    AddBandFilterRows<SplitBand>(meta);
    // Each switch is on in a new band and written only once switched off.
    for (const ChannelSwitch& row : kChannelSwitches) {
        const std::string name = std::string("Apply ") + row.label;
        const std::string toolTip = std::string("Apply this filter to channel ") + row.label + " or not";
        meta.AddField(Row(
            row.key, row.get, row.set, kStored,
            meta.Attrs().Display(row.order, 100, Preset::ApplyDoNotApply, name.c_str(), toolTip.c_str())));
    }
    AddBandDisplayNameAndBases<SplitBand>(meta);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
