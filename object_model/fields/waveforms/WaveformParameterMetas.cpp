#include "object_model/fields/waveforms/WaveformParameterMetas.h"

#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformTrimmer.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

// What the preview rebuilds when a fade or trimmer changes.
constexpr int32_t kParameterPreviewMode = 14;

// A stored row of a parameter object, omitted at default, with its category and display attribute
// (texts in the "QObject" context).
template <auto Getter, auto Setter>
Reflection::Field ParameterRow(InspectorCategory category, const char* key, int32_t order, Preset preset,
                   const char* name, const char* toolTip) {
    return Row<Getter, Setter>(
        key, kStored, ShownAttributes(MetaContext::Plain(), {category, order, 120, preset, name, toolTip}));
}

// Caption, object display, the one listed class, the three preview modes and the category.
void AddParameterClassAttributes(ClassMetaBuilder& meta, const char* caption, int32_t order, int32_t second,
                                 const TypeKey& listed, InspectorCategory category) {
    meta.AddClassAttribute(meta.DisplayText(caption));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, order, second, caption));
    meta.AddClassAttribute(ClassAttr::ListDisplay({listed}));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(kParameterPreviewMode));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(kParameterPreviewMode));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(kParameterPreviewMode));
    meta.AddClassAttribute(ClassAttr::Category(category));
}

}  // namespace

void RegisterMetaTwEmCueSynthWaveformFade() {
    using C = TwEmCueSynthWaveformFade;
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddField(ParameterRow<&C::GetFadeInTime, &C::SetFadeInTime>(InspectorCategory::Fade, "FadeInTime",
                                                                     100, Preset::TimeMicroMs3600000,
                                                                     "Fade-in Time", "Fade-in Time [msec]"));
    meta.AddField(ParameterRow<&C::GetFadeInCurveType, &C::SetFadeInCurveType>(
        InspectorCategory::Fade, "FadeInCurveType", 101, Preset::Enum, "Fade-in Curve Type",
        "Fade-in Curve Type"));
    meta.AddField(ParameterRow<&C::GetFadeInCurveStrength, &C::SetFadeInCurveStrength>(
        InspectorCategory::Fade, "FadeInCurveStrength", 102, Preset::Float_0_2, "Fade-in Curve Strength",
        "Fade-in Curve Strength [0-2]"));
    meta.AddField(ParameterRow<&C::GetFadeOutTime, &C::SetFadeOutTime>(
        InspectorCategory::Fade, "FadeOutTime", 103, Preset::TimeMicroMs3600000, "Fade-out Time",
        "Fade-out Time [msec]"));
    meta.AddField(ParameterRow<&C::GetFadeOutCurveType, &C::SetFadeOutCurveType>(
        InspectorCategory::Fade, "FadeOutCurveType", 104, Preset::Enum, "Fade-out Curve Type",
        "Fade-out Curve Type"));
    meta.AddField(ParameterRow<&C::GetFadeOutCurveStrength, &C::SetFadeOutCurveStrength>(
        InspectorCategory::Fade, "FadeOutCurveStrength", 105, Preset::Float_0_2, "Fade-out Curve Strength",
        "Fade-out Curve Strength [0-2]"));
    AddBases(meta, {TwEmBase::StaticType(), TwEmCueSynthWaveformParameterBase::StaticType()});
    AddParameterClassAttributes(meta, "Fade Info", 148, 101, C::StaticType(), InspectorCategory::Fade);
    meta.Register();
}

void RegisterMetaTwEmCueSynthWaveformParameterBase() {
    using C = TwEmCueSynthWaveformParameterBase;
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddField(Row<&C::GetIsEnableParameter, &C::SetIsEnableParameter>("IsEnableParameter", kStored));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    // A second delete mode: the waveforms are rebuilt too.
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(8));
    meta.Register();
}

void RegisterMetaTwEmCueSynthWaveformTrimmer() {
    using C = TwEmCueSynthWaveformTrimmer;
    // Class texts in the class's own context, field texts in the "QObject" one (see ParameterRow).
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthWaveformTrimmer");
    meta.AddField(ParameterRow<&C::GetTrimmingStartPosition, &C::SetTrimmingStartPosition>(
        InspectorCategory::Trim, "TrimmingStartPosition", 100, Preset::TimeMicroMs3600000,
        "Trimming Start Time", "Trimming Start Time [msec]"));
    meta.AddField(ParameterRow<&C::GetTrimmingEndPosition, &C::SetTrimmingEndPosition>(
        InspectorCategory::Trim, "TrimmingEndPosition", 101, Preset::TimeMicroMs3600000, "Trimming End Time",
        "Trimming End Time [msec]"));
    meta.AddField(Row<&C::GetTargetLanguage, &C::SetTargetLanguage>("TargetLanguage", kStoredAlways));
    AddBases(meta, {TwEmBase::StaticType(), TwEmCueSynthWaveformParameterBase::StaticType()});
    AddParameterClassAttributes(meta, "Trimming Info", 147, 100, C::StaticType(), InspectorCategory::Trim);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
