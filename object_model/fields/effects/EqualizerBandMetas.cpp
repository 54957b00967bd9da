#include <string>

#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/classes/effects/TwEmDspFxParamBase.h"
#include "object_model/enumerations/EnumRows.h"
#include "object_model/fields/cues/CueMetaSupport.h"
#include "object_model/fields/effects/MixerEffectMetas.h"
#include "object_model/fields/effects/MixerEffectRows.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace MixerEffectRows;

namespace {

using Band = TwEmDspFxChannelSplitEQFilter;

constexpr EnumRow kFilterTypeRows[] = {
    {0, "LowShelf", "Low Shelf"},
    {1, "HiShelf", "Hi Shelf"},
    {2, "Peaking", "Peaking"},
};

// One output-channel switch of a band: the key, the label the texts use, the display order.
struct ChannelSwitch {
    const char* key;
    const char* label;
    int32_t order;
    const bool& (Band::*get)() const;
    void (Band::*set)(bool);
};

// The extra channels spell "EX" in their keys and "Ex" everywhere else; Rs and Lb share order 11.
#define VYR_SWITCH(Label, Key, order) \
    { #Key, #Label, order, &Band::GetApply##Label, &Band::SetApply##Label }
constexpr ChannelSwitch kChannelSwitches[] = {
    VYR_SWITCH(L, ApplyL, 6),      VYR_SWITCH(R, ApplyR, 7),      VYR_SWITCH(C, ApplyC, 8),
    VYR_SWITCH(LFE, ApplyLFE, 9),  VYR_SWITCH(Ls, ApplyLs, 10),   VYR_SWITCH(Rs, ApplyRs, 11),
    VYR_SWITCH(Lb, ApplyLb, 11),   VYR_SWITCH(Rb, ApplyRb, 12),   VYR_SWITCH(Ltf, ApplyLtf, 13),
    VYR_SWITCH(Rtf, ApplyRtf, 14), VYR_SWITCH(Ltb, ApplyLtb, 15), VYR_SWITCH(Rtb, ApplyRtb, 16),
    VYR_SWITCH(Ex1, ApplyEX1, 17), VYR_SWITCH(Ex2, ApplyEX2, 18), VYR_SWITCH(Ex3, ApplyEX3, 19),
    VYR_SWITCH(Ex4, ApplyEX4, 20),
};
#undef VYR_SWITCH

// The hidden, never written name rows of the parameter objects: field type None, width 0 and empty
// texts (an empty text stays empty in every interface language).
Field HiddenText(const ClassMetaBuilder& meta, const char* key, int32_t order,
                 const std::string& (TwEmBase::*get)() const, void (TwEmBase::*set)(std::string)) {
    return make_accessor_field(key, get, set, false, false,
                               meta.Attrs().Display(order, 0, Type(FieldType::None), "", ""));
}

}  // namespace

void RegisterMetaTwEmDspFxParamBase() {
    using C = TwEmDspFxParamBase;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxParamBase");
    // A band never writes its comment, and neither row is shown.
    meta.AddField(HiddenText(meta, "Comment", 9900, &TwEmBase::GetComment, &TwEmBase::SetComment));
    meta.AddField(HiddenText(meta, "DisplayName", 0, &TwEmBase::GetDisplayName, &TwEmBase::SetDisplayName));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmDspFxChannelSplitEQ() {
    using C = TwEmDspFxChannelSplitEQ;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxChannelSplitEQ");
    meta.AddField(ReadOnlyVendorName<C>());
    // Counted from the band children on every read.
    meta.AddField(make_accessor_field_getter<&C::GetActiveFilterCount>(
        "ActiveFilterCount", meta.Attrs().Display(1000, 100, Type(FieldType::None), "Active Filters",
                                                  "Number of Active Filters (0 - 32)")));
    meta.AddField(HiddenSideChainInputBus(meta));
    AddRendererEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("ChannelSplit EQ"));
    meta.Register();
}

void RegisterMetaTwEmDspFxChannelSplitEQFilter() {
    auto meta = BeginEmClassMeta<Band>("TwEmDspFxChannelSplitEQFilter");
    const ClassMetaBuilder& m = meta;
    CueMetas::RegisterClassEnum<Band::FilterType>(kFilterTypeRows, m.Context());
    // The band number and the frequency are written in every file.
    meta.AddField(
        make_accessor_field<&Band::GetFilterNumber, &Band::SetFilterNumber>("FilterNumber", true, {}));
    meta.AddField(Shown<&Band::GetUseFilter, &Band::SetUseFilter>(
        m, "UseFilter", {1, 100, Type(FieldType::YesNo), "Use Filter", "Use this filter or not"}));
    meta.AddField(Shown<&Band::GetFilterType, &Band::SetFilterType>(
        m, "FilterType", {2, 100, Type(FieldType::Enum), "Filter Type", "Type of filter"}));
    meta.AddField(Shown<&Band::GetFrequency, &Band::SetFrequency>(
        m, "Frequency",
        {3, 100, Type(FieldType::Rate_0_24000), "Frequency",
         "Center or cutoff frequency of filter (0 - 24000 [Hz])"},
        false));
    meta.AddField(Shown<&Band::GetGain, &Band::SetGain>(
        m, "Gain",
        {4, 100, Type(FieldType::Gain_24_M24), "Gain [dB]", "Gain value of filter (-24.00 - 24.00 [dB])"}));
    meta.AddField(Shown<&Band::GetQ, &Band::SetQ>(
        m, "Q", {5, 100, Type(FieldType::BiquadQ), "Q", "Q value of biquad filter (0.10 - 10.00)"}));
    for (const ChannelSwitch& row : kChannelSwitches) {
        const std::string name = std::string("Apply ") + row.label;
        const std::string toolTip = std::string("Apply this filter to channel ") + row.label + " or not";
        meta.AddField(make_accessor_field(row.key, row.get, row.set, true, true,
                                          m.Attrs().Display(row.order, 100, Type(FieldType::ApplyDoNotApply),
                                                            name.c_str(), toolTip.c_str())));
    }
    meta.AddField(make_accessor_field<&Band::GetDisplayName, &Band::SetDisplayName>(
        "DisplayName", false, false, m.Attrs().Display(0, 0, Type(FieldType::None), "", "")));
    meta.AddBase(TwEmDspFxParamBase::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
