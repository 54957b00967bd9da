#include "object_model/classes/effects/BandListEqualizers.h"

#include <map>
#include <utility>
#include <vector>

#include "object_framework/objects/SplitString.h"
#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/effects/EffectParameterList.h"

using namespace Vyrco::Pelago;

namespace {

using List = std::vector<Pelago2FieldValue<float>>;

#define VYR_BAND_ROW(Band, Word, Member, curve, min, max, decimals)                                \
    ParameterRow<Band> {                                                                           \
        Word, ParameterCurve::curve, min, max, decimals,                                           \
            [](const Band& b) { return static_cast<float>(b.Get##Member()); },                     \
            [](Band& b, float v) { b.Set##Member(static_cast<decltype(b.Get##Member() + 0)>(v)); } \
    }
#define VYR_BAND_FLAG_ROW(Band, Word, Member)                            \
    ParameterRow<Band> {                                                 \
        Word, ParameterCurve::Flag, 0.0f, 0.0f, 0,                       \
            [](const Band& b) { return b.Get##Member() ? 1.0f : 0.0f; }, \
            [](Band& b, float v) { b.Set##Member(v != 0.0f); }           \
    }
#define VYR_BAND_TYPE_ROW(Band)                                                                             \
    ParameterRow<Band> {                                                                                    \
        "Type", ParameterCurve::Linear, 0.0f, 2.0f, 0,                                                      \
            [](const Band& b) { return static_cast<float>(static_cast<std::int32_t>(b.GetFilterType())); }, \
            [](Band& b, float v) {                                                                          \
                b.SetFilterType(static_cast<Band::FilterType>(static_cast<std::int32_t>(v)));               \
            }                                                                                               \
    }

using EqBand = TwEmDspFx32BandEQFilter;
using SplitBand = TwEmDspFxChannelSplitEQFilter;

const ParameterRow<EqBand> kEqBandRows[] = {
    VYR_BAND_FLAG_ROW(EqBand, "Used", UseFilter),
    // "Enabled" repeats "UseFilter" for the renderer and is not read back.
    ParameterRow<EqBand>{"Enabled", ParameterCurve::Flag, 0.0f, 0.0f, 0,
                         [](const EqBand& b) { return b.GetUseFilter() ? 1.0f : 0.0f; }, nullptr},
    VYR_BAND_TYPE_ROW(EqBand),
    VYR_BAND_ROW(EqBand, "Frequency", Frequency, Log, 24.0f, 24000.0f, 0),
    VYR_BAND_ROW(EqBand, "Q", Q, Log, 0.1f, 10.0f, 2),
    VYR_BAND_ROW(EqBand, "Gain", Gain, Linear, -24.0f, 24.0f, 2),
};

const ParameterRow<SplitBand> kSplitBandRows[] = {
    VYR_BAND_FLAG_ROW(SplitBand, "Used", UseFilter),
    VYR_BAND_FLAG_ROW(SplitBand, "Enabled", BandEnabled),
    VYR_BAND_TYPE_ROW(SplitBand),
    VYR_BAND_ROW(SplitBand, "Frequency", Frequency, Log, 24.0f, 24000.0f, 0),
    VYR_BAND_ROW(SplitBand, "Q", Q, Log, 0.1f, 10.0f, 2),
    VYR_BAND_ROW(SplitBand, "Gain", Gain, Linear, -24.0f, 24.0f, 2),
    VYR_BAND_FLAG_ROW(SplitBand, "L", ApplyL),
    VYR_BAND_FLAG_ROW(SplitBand, "R", ApplyR),
    VYR_BAND_FLAG_ROW(SplitBand, "C", ApplyC),
    VYR_BAND_FLAG_ROW(SplitBand, "LFE", ApplyLFE),
    VYR_BAND_FLAG_ROW(SplitBand, "Ls", ApplyLs),
    VYR_BAND_FLAG_ROW(SplitBand, "Rs", ApplyRs),
    VYR_BAND_FLAG_ROW(SplitBand, "Lb", ApplyLb),
    VYR_BAND_FLAG_ROW(SplitBand, "Rb", ApplyRb),
    VYR_BAND_FLAG_ROW(SplitBand, "Ltf", ApplyLtf),
    VYR_BAND_FLAG_ROW(SplitBand, "Rtf", ApplyRtf),
    VYR_BAND_FLAG_ROW(SplitBand, "Ltb", ApplyLtb),
    VYR_BAND_FLAG_ROW(SplitBand, "Rtb", ApplyRtb),
    VYR_BAND_FLAG_ROW(SplitBand, "Ex1", ApplyEx1),
    VYR_BAND_FLAG_ROW(SplitBand, "Ex2", ApplyEx2),
    VYR_BAND_FLAG_ROW(SplitBand, "Ex3", ApplyEx3),
    VYR_BAND_FLAG_ROW(SplitBand, "Ex4", ApplyEx4),
};

// "Band<n>:" — the first word of every entry name of a band.
std::string BandKey(std::int32_t number) {
    return "Band" + std::to_string(number) + ":";
}

template <class Band, std::size_t N>
List BuildBandList(const Pelago2Object& equalizer, const ParameterRow<Band> (&rows)[N], bool bypass) {
    List list;
    for (const Pelago2Object* child = equalizer.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        const auto* band = dynamic_cast<const Band*>(child);
        if (band == nullptr) {
            continue;
        }
        const std::string prefix = BandKey(band->GetFilterNumber()) + " ";
        for (const ParameterRow<Band>& row : rows) {
            list.emplace_back(prefix + row.name,
                              ParameterToListValue(row.curve, row.min, row.max, row.get(*band)));
        }
    }
    list.emplace_back("Bypass", bypass ? 1.0f : 0.0f);
    return list;
}

template <class Band, std::size_t N>
void ApplyBandList(Pelago2Object& equalizer, const ParameterRow<Band> (&rows)[N], const List& list) {
    // Bands by key, in child order; several bands may share a number.
    std::map<std::string, std::vector<Band*>> bands;
    for (Pelago2Object* child = equalizer.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (auto* band = dynamic_cast<Band*>(child)) {
            bands[BandKey(band->GetFilterNumber())].push_back(band);
        }
    }
    // How often each "key member" name has been applied: the i-th goes to the i-th band of that key.
    std::map<std::string, std::size_t> seen;
    std::vector<std::string> words;
    for (const Pelago2FieldValue<float>& entry : list) {
        SplitString(entry.name, " ", words, true);
        if (words.size() < 2) {
            continue;
        }
        const auto found = bands.find(words[0]);
        if (found == bands.end()) {
            continue;
        }
        const ParameterRow<Band>* match = nullptr;
        for (const ParameterRow<Band>& row : rows) {
            if (words[1] == row.name) {
                match = &row;
                break;
            }
        }
        if (match == nullptr || match->set == nullptr) {
            continue;
        }
        std::size_t& occurrence = seen[words[0] + " " + words[1]];
        const std::vector<Band*>& candidates = found->second;
        Band* band = candidates[occurrence < candidates.size() ? occurrence : candidates.size() - 1];
        ++occurrence;
        match->set(*band, ParameterFromListValue(match->curve, match->min, match->max, match->decimals,
                                                 entry.value));
    }
}

template <class Band>
std::int32_t CountActiveBands(const Pelago2Object& equalizer) {
    std::int32_t count = 0;
    for (const Pelago2Object* child = equalizer.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetTypeKey() == Band::StaticType() && static_cast<const Band*>(child)->GetUseFilter()) {
            ++count;
        }
    }
    return count;
}

}  // namespace

TwEmDspFx32BandEQFilter::TwEmDspFx32BandEQFilter() = default;
TwEmDspFx32BandEQFilter::TwEmDspFx32BandEQFilter(const TwEmDspFx32BandEQFilter& other) = default;
TwEmDspFx32BandEQFilter& TwEmDspFx32BandEQFilter::operator=(const TwEmDspFx32BandEQFilter& other) = default;
TwEmDspFx32BandEQFilter::~TwEmDspFx32BandEQFilter() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFx32BandEQFilter, "Band")
bool TwEmDspFx32BandEQFilter::IsBypassField(const std::string& key) const {
    return key == "UseFilter";
}

TwEmDspFxChannelSplitEQFilter::TwEmDspFxChannelSplitEQFilter() = default;
TwEmDspFxChannelSplitEQFilter::TwEmDspFxChannelSplitEQFilter(const TwEmDspFxChannelSplitEQFilter& other) =
    default;
TwEmDspFxChannelSplitEQFilter& TwEmDspFxChannelSplitEQFilter::operator=(
    const TwEmDspFxChannelSplitEQFilter& other) = default;
TwEmDspFxChannelSplitEQFilter::~TwEmDspFxChannelSplitEQFilter() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxChannelSplitEQFilter, "Band")
bool TwEmDspFxChannelSplitEQFilter::IsBypassField(const std::string& key) const {
    return key == "UseFilter";
}

TwEmDspFx32BandEQ::TwEmDspFx32BandEQ() {
    SetEffectName("32BandsEqualizer");
}
TwEmDspFx32BandEQ::TwEmDspFx32BandEQ(const TwEmDspFx32BandEQ& other) = default;
TwEmDspFx32BandEQ& TwEmDspFx32BandEQ::operator=(const TwEmDspFx32BandEQ& other) = default;
TwEmDspFx32BandEQ::~TwEmDspFx32BandEQ() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFx32BandEQ, "32BandsEqualizer")

bool TwEmDspFx32BandEQ::UpdateParametersFromFields() {
    SetParameters(BuildBandList(*this, kEqBandRows, GetBypass() != DspFxBypassType::Off));
    return true;
}
bool TwEmDspFx32BandEQ::ApplyParametersToFields() {
    ApplyBandList(*this, kEqBandRows, GetParameters());
    return true;
}
const std::int32_t& TwEmDspFx32BandEQ::GetActiveFilterCount() const {
    return StoreIfChanged(activeFilterCount_, CountActiveBands<TwEmDspFx32BandEQFilter>(*this));
}

TwEmDspFxChannelSplitEQ::TwEmDspFxChannelSplitEQ() {
    SetVendorName("VYRKIT");
    SetEffectName("ChannelSplitEqualizer");
}
TwEmDspFxChannelSplitEQ::TwEmDspFxChannelSplitEQ(const TwEmDspFxChannelSplitEQ& other) = default;
TwEmDspFxChannelSplitEQ& TwEmDspFxChannelSplitEQ::operator=(const TwEmDspFxChannelSplitEQ& other) = default;
TwEmDspFxChannelSplitEQ::~TwEmDspFxChannelSplitEQ() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspFxChannelSplitEQ, "ChannelSplitEqualizer")

bool TwEmDspFxChannelSplitEQ::UpdateParametersFromFields() {
    SetParameters(BuildBandList(*this, kSplitBandRows, GetBypass() != DspFxBypassType::Off));
    return true;
}
bool TwEmDspFxChannelSplitEQ::ApplyParametersToFields() {
    ApplyBandList(*this, kSplitBandRows, GetParameters());
    return true;
}
const std::int32_t& TwEmDspFxChannelSplitEQ::GetActiveFilterCount() const {
    return StoreIfChanged(activeFilterCount_, CountActiveBands<TwEmDspFxChannelSplitEQFilter>(*this));
}
