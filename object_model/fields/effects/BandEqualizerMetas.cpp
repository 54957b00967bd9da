#include "object_model/fields/effects/BandEqualizerMetas.h"

#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmDspFx32BandEQ() {
    using C = TwEmDspFx32BandEQ;
    auto meta = BeginEmClassMeta<C>("TwEmDspFx32BandEQ");
    meta.AddField(make_accessor_field_getter<&TwEmDspFxCustomPlugin::GetVendorName>("VendorName"));
    // Counted from the band children on every read; field type 0 keeps it out of the views.
    meta.AddField(make_accessor_field_getter<&C::GetActiveFilterCount>(
        "ActiveFilterCount",
        meta.Attrs().Display(10, 100, 0, "Active Filters", "Number of Active Filters (0 - 32)")));
    // Stored as on every side-chain effect, but the equaliser offers no side chain in the views.
    meta.AddField(make_accessor_field<&TwEmDspFxSideChainInput::GetSideChainInputBus,
                                      &TwEmDspFxSideChainInput::SetSideChainInputBus>(
        "SideChainInputBus", true, true, meta.Attrs().Display(1000, 200, 0, "Side Chain Input", "")));
    AddBases(meta,
             {TwEmDspFxCustomPluginOskel::StaticType(), TwEmDspFxCustomPlugin::StaticType(),
              TwEmDspFxSideChainInput::StaticType(), TwEmDspFxBase::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("32-Bands EQ"));
    meta.Register();
}

void RegisterMetaTwEmDspFx32BandEQFilter() {
    using C = TwEmDspFx32BandEQFilter;
    auto meta = BeginEmClassMeta<C>("TwEmDspFx32BandEQFilter");
    RegisterClassEnum<C::FilterType>(meta, {
                                               {0, "LowShelf", "Low Shelf"},
                                               {1, "HiShelf", "Hi Shelf"},
                                               {2, "Peaking", "Peaking"},
                                           });
    // The band number and frequency are always written: the renderer needs both for every band.
    meta.AddField(
        make_accessor_field<&C::GetFilterNumber, &C::SetFilterNumber>("FilterNumber", true, false, {}));
    meta.AddField(make_accessor_field<&C::GetUseFilter, &C::SetUseFilter>(
        "UseFilter", true, true, meta.Attrs().Display(1, 100, 8, "Use Filter", "Use this filter or not")));
    meta.AddField(make_accessor_field<&C::GetFilterType, &C::SetFilterType>(
        "FilterType", true, true, meta.Attrs().Display(2, 100, 15, "Filter Type", "Type of filter")));
    meta.AddField(make_accessor_field<&C::GetFrequency, &C::SetFrequency>(
        "Frequency", true, false,
        meta.Attrs().Display(3, 100, 94, "Frequency",
                             "Center or cutoff frequency of filter (0 - 24000 [Hz])")));
    meta.AddField(make_accessor_field<&C::GetGain, &C::SetGain>(
        "Gain", true, true,
        meta.Attrs().Display(4, 100, 46, "Gain [dB]", "Gain value of filter (-24.00 - 24.00 [dB])")));
    meta.AddField(make_accessor_field<&C::GetQ, &C::SetQ>(
        "Q", true, true, meta.Attrs().Display(5, 100, 100, "Q", "Q value of biquad filter (0.10 - 10.00)")));
    // Empty texts stay empty: nothing to translate.
    meta.AddField(make_accessor_field<&C::GetDisplayName, &C::SetDisplayName>(
        "DisplayName", false, false, meta.Attrs().Display(0, 0, 0, "", "")));
    AddBases(meta, {TwEmDspFxParamBase::StaticType(), TwEmBase::StaticType()});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
