#include "object_model/classes/effects/DelayAndModulationEffects.h"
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

// The single-precision step and minimum of the modulation editors, widened as the editor stores them.
constexpr double kHundredth = static_cast<double>(0.01f);

// Two stages is a valid stored value but is not offered: the setter raises it to four.
constexpr EnumRow kStagesRows[] = {
    {2, "Stages2", nullptr, kHidden}, {4, "Stages4", "4"},    {6, "Stages6", "6"}, {8, "Stages8", "8"},
    {10, "Stages10", "10"},           {12, "Stages12", "12"},
};

// "Vocal" is the stored key of the member the user knows as "Voice".
constexpr EnumRow kPitchShiftModeRows[] = {
    {0, "Music", "Music"},
    {1, "Vocal", "Voice"},
    {2, "SE", "SE"},
    {3, "Speech", "Speech"},
};
constexpr EnumRow kWindowWidthRows[] = {
    {0, "WindowWidthType_128", "128"},   {1, "WindowWidthType_256", "256"},
    {2, "WindowWidthType_512", "512"},   {3, "WindowWidthType_1024", "1024"},
    {4, "WindowWidthType_2048", "2048"},
};
constexpr EnumRow kOverlapRows[] = {
    {0, "EnumOverlapType_1", "1"},
    {1, "EnumOverlapType_2", "2"},
    {2, "EnumOverlapType_4", "4"},
    {3, "EnumOverlapType_8", "8"},
};

}  // namespace

void RegisterMetaTwEmDspFxPhaser() {
    using C = TwEmDspFxPhaser;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxPhaser");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::Stages>(kStagesRows, m.Context());
    const Preset factor = Preset::Float_0_1;
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Stored<&C::GetStages, &C::SetStages>(
        m, "Stages", {10, 100, Preset::Enum, "Stages", "Strength of the phasing effect"}));
    meta.AddField(Stored<&C::GetLfoDepth, &C::SetLfoDepth>(
        m, "LfoDepth", {11, 200, factor, "Depth", "Amplitude of LFO (0.00 - 1.00)"}));
    meta.AddField(Row<&C::GetRate, &C::SetRate>(
        "Rate", kStored,
        m.Attrs()
            .Display(12, 200, Preset::Float, "Rate", "Frequency of LFO (0.01 - 100.00 [Hz])")
            .With(ValueBarEditor(true, kHundredth, 100.0, kHundredth, 2, 0.0))));
    // Feedback shares the display order of Rate.
    meta.AddField(Stored<&C::GetFeedback, &C::SetFeedback>(
        m, "Feedback", {12, 200, factor, "Feedback", "Feedback Gain (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetDryMix, &C::SetDryMix>(
        m, "DryMix", {13, 100, factor, "DryMix", "Mix ratio of original sound. (0.0 - 1.0)"}));
    meta.AddField(Stored<&C::GetWetMix, &C::SetWetMix>(
        m, "WetMix", {14, 100, factor, "WetMix", "Wet ratio of original sound. (0.0 - 1.0)"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Phaser"));
    meta.Register();
}

void RegisterMetaTwEmDspFxPitchShifter() {
    using C = TwEmDspFxPitchShifter;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxPitchShifter");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::PitchShiftMode>(kPitchShiftModeRows, m.Context());
    RegisterClassEnum<C::WindowWidthType>(kWindowWidthRows, m.Context());
    RegisterClassEnum<C::OverlapType>(kOverlapRows, m.Context());
    const Preset cents = Preset::Int_M2400_2400;
    const Preset choice = Preset::Enum;
    meta.AddField(ReadOnlyVendorName<C>());
    // Written in every file, also at its default.
    meta.AddField(Stored<&C::GetPitchShift, &C::SetPitchShift>(
        m, "PitchShift", {100, 200, cents, "Pitch Shift", "Pitch Shift (-2400 - 2400 [cent])"},
        kStoredAlways));
    meta.AddField(Stored<&C::GetPitchShiftMode, &C::SetPitchShiftMode>(
        m, "PitchShiftMode",
        {101, 200, choice, "Pitch Shift Mode",
         "Pitch Shift Mode Music, vocal (formant enabled), sound effects (localization emphasis), speech "
         "(formant effective, localization emphasis)"}));
    meta.AddField(Stored<&C::GetFormantShift, &C::SetFormantShift>(
        m, "FormantShift",
        {102, 200, cents, "Formant Shift",
         "Sets the amount of formant shift. This value is used when the Pitch Shift mode is \"Vocal\" or "
         "\"Speech\". (-2400 - 2400 [cent])"}));
    meta.AddField(Stored<&C::GetWindowWidth, &C::SetWindowWidth>(
        m, "WindowWidth",
        {103, 200, choice, "Window Width",
         "*The processing unit of FFT (if it increases, accuracy will go up, but it becomes weak to a sudden "
         "change) This value affects work size in runtime. "}));
    meta.AddField(Stored<&C::GetOverlap, &C::SetOverlap>(
        m, "Overlap",
        {104, 200, choice, "Overlap",
         "*Amount of overlap-add (for higher values, quality will go up, but processing load will  increase "
         "as well) This value affects work size in runtime. "}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("PitchShifter"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
