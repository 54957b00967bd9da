#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace TwAttributes;

namespace {

// Pause, resume and stop: a shown fade time, then the read-only colour.
template <class C>
void RegisterFadeAction(const char* className, const char* caption, int32_t order, int32_t category) {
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
    RegisterFadeAction<TwEmActionPause>("TwEmActionPause", "Pause", 123, 54);
}

void RegisterMetaTwEmActionResume() {
    RegisterFadeAction<TwEmActionResume>("TwEmActionResume", "Resume", 126, 37);
}

void RegisterMetaTwEmActionStop() {
    RegisterFadeAction<TwEmActionStop>("TwEmActionStop", "Stop", 129, 54);
}

void RegisterMetaTwEmActionPlayerFader() {
    using C = TwEmActionPlayerFader;
    auto meta = BeginEmClassMeta<C>("TwEmActionPlayerFader");
    meta.AddField(make_accessor_field<&C::GetCurveType, &C::SetCurveType>(
        "CurveType", true, true,
        meta.Attrs().Category(54).Display(11, 120, 15, "Curve Type", "Fading Curve Type")));
    // Another key for the fade-in time, readable and settable but never written.
    meta.AddField(make_accessor_field<&C::GetMusicTransitionFadeinTime, &C::SetMusicTransitionFadeinTime>(
        "MusicTransitionFadeinTime", false, true, {}));
    meta.AddField(make_accessor_field<&C::GetFadeinTime, &C::SetFadeinTime>(
        "FadeinTime", true, true,
        meta.Attrs().Category(54).Display(12, 120, 84, "Fade-in Time", "Fade-in Time (0 - 60000 [msec])")));
    meta.AddField(make_accessor_field<&C::GetFadeoutTime, &C::SetFadeoutTime>(
        "FadeoutTime", true, true,
        meta.Attrs().Category(54).Display(13, 120, 84, "Fade-out Time", "Fade-out Time (0 - 60000 [msec])")));
    AddActionBases(meta, {TwEmPlayerActionBase::StaticType()});
    AddShownClassAttributes(meta, "Player Fader", 125, "Player Fader", 19);
    AddClassCategories(meta, {54});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
