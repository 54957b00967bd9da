#include <string>

#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/MatrixEffects.h"
#include "object_model/classes/effects/TwEmDspFxAmbiplex.h"
#include "object_model/enumerations/EnumRows.h"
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

constexpr EnumRow kLimiterTypeRows[] = {
    {0, "Peak", "Peak"},
    {1, "RMS", "RMS"},
};

constexpr EnumRow kAmbiplexModeRows[] = {
    {0, "EnumMode_Straight", "Straight"},
    {1, "EnumMode_Cross", "Cross"},
    {2, "EnumMode_Matrix", "Matrix"},
};

// The labels of the eight matrix channels, in channel order.
constexpr const char* kMatrixChannels[] = {"L", "R", "C", "LFE", "Ls", "Rs", "Ex1", "Ex2"};

using Matrix = TwEmDspFxMatrix;
struct GainAccessors {
    const float& (Matrix::*get)() const;
    void (Matrix::*set)(float);
};
#define VYR_GAIN(i, o) \
    { &Matrix::GetIo##i##o, &Matrix::SetIo##i##o }
#define VYR_GAIN_ROW(i)                                                                             \
    VYR_GAIN(i, 0), VYR_GAIN(i, 1), VYR_GAIN(i, 2), VYR_GAIN(i, 3), VYR_GAIN(i, 4), VYR_GAIN(i, 5), \
        VYR_GAIN(i, 6), VYR_GAIN(i, 7)
constexpr GainAccessors kGains[8 * 8] = {VYR_GAIN_ROW(0), VYR_GAIN_ROW(1), VYR_GAIN_ROW(2), VYR_GAIN_ROW(3),
                                         VYR_GAIN_ROW(4), VYR_GAIN_ROW(5), VYR_GAIN_ROW(6), VYR_GAIN_ROW(7)};
#undef VYR_GAIN_ROW
#undef VYR_GAIN

using Matrix16 = TwEmDspFxMatrix16;
struct RoutingAccessors {
    const Matrix16::RoutingList& (Matrix16::*get)() const;
    void (Matrix16::*set)(Matrix16::RoutingList);
};
#define VYR_ROUTING(r) \
    { &Matrix16::GetRouting##r, &Matrix16::SetRouting##r }
constexpr RoutingAccessors kRoutings[16] = {
    VYR_ROUTING(0),  VYR_ROUTING(1),  VYR_ROUTING(2),  VYR_ROUTING(3),  VYR_ROUTING(4),  VYR_ROUTING(5),
    VYR_ROUTING(6),  VYR_ROUTING(7),  VYR_ROUTING(8),  VYR_ROUTING(9),  VYR_ROUTING(10), VYR_ROUTING(11),
    VYR_ROUTING(12), VYR_ROUTING(13), VYR_ROUTING(14), VYR_ROUTING(15),
};
#undef VYR_ROUTING

}  // namespace

void RegisterMetaTwEmDspFxSideChainInput() {
    using C = TwEmDspFxSideChainInput;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxSideChainInput");
    meta.AddField(Stored<&C::GetSideChainInputBus, &C::SetSideChainInputBus>(
        meta, "SideChainInputBus",
        {106, 200, Preset::TwEmBaseObject, "Side Chain Input",
         "*To use the Side Chain, it is required to set the Amplitude Analyzer on the "
         "input bus. This value affects work size in runtime."}));
    AddEffectBases(meta);
    meta.Register();
}

void RegisterMetaTwEmDspFxLimiter() {
    using C = TwEmDspFxLimiter;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxLimiter");
    RegisterClassEnum<C::LimiterType>(kLimiterTypeRows, meta.Context());
    // The parameters travel through files and the plug-in parameter list only; no view shows them.
    meta.AddField(Bare<&C::GetLimiterType, &C::SetLimiterType>("LimiterType", kStored));
    meta.AddField(Bare<&C::GetThreshold, &C::SetThreshold>("Threshold", kStored));
    meta.AddField(Bare<&C::GetAttackTime, &C::SetAttackTime>("AttackTime", kStored));
    meta.AddField(Bare<&C::GetReleaseTime, &C::SetReleaseTime>("ReleaseTime", kStored));
    meta.AddField(Bare<&C::GetGain, &C::SetGain>("Gain", kStored));
    meta.AddField(Bare<&C::GetSurroundLink, &C::SetSurroundLink>("SurroundLink", kStored));
    AddRendererEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Limiter"));
    meta.Register();
}

void RegisterMetaTwEmDspFxMatrix() {
    using C = TwEmDspFxMatrix;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxMatrix");
    const ClassMetaBuilder& m = meta;
    meta.AddField(ReadOnlyVendorName<C>());
    for (int input = 0; input < 8; ++input) {
        for (int output = 0; output < 8; ++output) {
            const std::string digits = std::to_string(input) + std::to_string(output);
            const std::string key = "Io" + digits;
            const std::string name = "io" + digits;
            // The one capital "Level" is the text the users have always seen.
            const char* level = input == 0 && output == 7 ? " Level (0.00 - 1.00)" : " level (0.00 - 1.00)";
            const std::string toolTip =
                std::string(kMatrixChannels[input]) + " -> " + kMatrixChannels[output] + level;
            const GainAccessors& access = kGains[input * 8 + output];
            // Twelve orders stay free after each row of eight.
            meta.AddField(Row(key.c_str(), access.get, access.set, kStored,
                              m.Attrs().Display(100 + 20 * input + output, 200, Preset::None, name.c_str(),
                                                toolTip.c_str())));
        }
    }
    meta.AddField(HiddenSideChainInputBus(m));
    AddRendererEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Matrix"));
    meta.Register();
}

void RegisterMetaTwEmDspFxMatrix16() {
    using C = TwEmDspFxMatrix16;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxMatrix16");
    meta.AddField(ReadOnlyVendorName<C>());
    for (int input = 0; input < 16; ++input) {
        const std::string key = "Routing" + std::to_string(input);
        meta.AddField(Row(key.c_str(), kRoutings[input].get, kRoutings[input].set, kStored));
    }
    meta.AddField(HiddenSideChainInputBus(meta));
    AddRendererEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Matrix16"));
    meta.Register();
}

void RegisterMetaTwEmDspFxAmbiplex() {
    using C = TwEmDspFxAmbiplex;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxAmbiplex");
    RegisterClassEnum<C::Mode>(kAmbiplexModeRows, meta.Context());
    // The surround effect has an editor of its own; the generic views show none of these fields.
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Bare<&C::GetConfigMaxDelayTime, &C::SetConfigMaxDelayTime>("ConfigMaxDelayTime", kStored));
    meta.AddField(Bare<&C::GetDelayTime, &C::SetDelayTime>("DelayTime", kStored));
    meta.AddField(Bare<&C::GetGain, &C::SetGain>("Gain", kStored));
    meta.AddField(Bare<&C::GetFrontGain, &C::SetFrontGain>("FrontGain", kStored));
    meta.AddField(Bare<&C::GetSurroundGain, &C::SetSurroundGain>("SurroundGain", kStored));
    meta.AddField(Bare<&C::GetMode, &C::SetMode>("Mode", kStored));
    meta.AddField(Bare<&C::GetFrontBand1, &C::SetFrontBand1>("FrontBand1", kStored));
    meta.AddField(Bare<&C::GetFrontBand2, &C::SetFrontBand2>("FrontBand2", kStored));
    meta.AddField(Bare<&C::GetFrontBand3, &C::SetFrontBand3>("FrontBand3", kStored));
    meta.AddField(Bare<&C::GetSurroundBand1, &C::SetSurroundBand1>("SurroundBand1", kStored));
    meta.AddField(Bare<&C::GetSurroundBand2, &C::SetSurroundBand2>("SurroundBand2", kStored));
    meta.AddField(Bare<&C::GetSurroundBand3, &C::SetSurroundBand3>("SurroundBand3", kStored));
    meta.AddField(HiddenSideChainInputBus(meta));
    AddRendererEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Ambiplex"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
