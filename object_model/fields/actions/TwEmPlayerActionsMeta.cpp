#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

namespace {

// Pause, resume and stop: a shown fade time, then the read-only colour.
template <class C>
void RegisterFadeAction(const char* className, const char* caption, int32_t order,
                        InspectorCategory category) {
    auto meta = BeginEmClassMeta<C>(className);
    AddShownFadeTime<C>(meta);
    AddReadOnlyColour(meta);
    AddActionBases(meta);
    AddShownClassAttributes(meta, caption, order, caption, 17);
    AddClassCategories(meta, {category});
    meta.Register();
}

}  // namespace

void RegisterMetaTwEmActionPause() {
    RegisterFadeAction<TwEmActionPause>("TwEmActionPause", "Pause", 123, InspectorCategory::Fade);
}

void RegisterMetaTwEmActionResume() {
    RegisterFadeAction<TwEmActionResume>("TwEmActionResume", "Resume", 126, InspectorCategory::Action);
}

void RegisterMetaTwEmActionStop() {
    RegisterFadeAction<TwEmActionStop>("TwEmActionStop", "Stop", 129, InspectorCategory::Fade);
}

void RegisterMetaTwEmActionPlayerFader() {
    using C = TwEmActionPlayerFader;
    auto meta = BeginEmClassMeta<C>("TwEmActionPlayerFader");
    meta.AddField(Stored<&C::GetCurveType, &C::SetCurveType>(
        meta, "CurveType",
        {InspectorCategory::Fade, 11, 120, Preset::Enum, "Curve Type", "Fading Curve Type"}));
    // Another key for the fade-in time, readable and settable but never written.
    meta.AddField(Row<&C::GetMusicTransitionFadeinTime, &C::SetMusicTransitionFadeinTime>(
        "MusicTransitionFadeinTime", kUnstoredOmitAtDefault));
    meta.AddField(
        Stored<&C::GetFadeinTime, &C::SetFadeinTime>(meta, "FadeinTime",
                                                     {InspectorCategory::Fade, 12, 120, Preset::TimeMs60000,
                                                      "Fade-in Time", "Fade-in Time (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetFadeoutTime, &C::SetFadeoutTime>(
        meta, "FadeoutTime",
        {InspectorCategory::Fade, 13, 120, Preset::TimeMs60000, "Fade-out Time",
         "Fade-out Time (0 - 60000 [msec])"}));
    AddActionBases(meta, {TwEmPlayerActionBase::StaticType()});
    AddShownClassAttributes(meta, "Player Fader", 125, "Player Fader", 19);
    AddClassCategories(meta, {InspectorCategory::Fade});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
