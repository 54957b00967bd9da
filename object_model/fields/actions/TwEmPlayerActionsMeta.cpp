#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace TwAttributes;

namespace {

// The read-only colour entry most actions register over the base's settable one.
void AddReadOnlyColour(ClassMetaBuilder& meta) {
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetObjectColor>("ObjectColor"));
}

void AddActionBases(ClassMetaBuilder& meta) {
    AddBases(meta, {TwEmActionBase::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType()});
}

// Resume and stop: a shown fade time, then the read-only colour.
template <class C>
void RegisterFadeAction(const char* className, const char* caption, int32_t order, int32_t category) {
    auto meta = BeginEmClassMeta<C>(className);
    meta.AddField(make_accessor_field<&C::GetFadeTime, &C::SetFadeTime>(
        "FadeTime", true, true,
        meta.Attrs().Category(54).Display(140, 120, 84, "Fade Time", "Fade Time (0 - 60000 [msec])")));
    AddReadOnlyColour(meta);
    AddActionBases(meta);
    AddShownClassAttributes(meta, caption, order, caption, 17);
    AddClassCategories(meta, {category});
    meta.Register();
}

}  // namespace

void RegisterMetaTwEmActionPause() {
    using C = TwEmActionPause;
    auto meta = BeginEmClassMeta<C>("TwEmActionPause");
    meta.AddField(make_accessor_field<&C::GetFadeTime, &C::SetFadeTime>(
        "FadeTime", true, true,
        meta.Attrs().Category(54).Display(140, 120, 84, "Fade Time", "Fade Time (0 - 60000 [msec])")));
    AddReadOnlyColour(meta);
    AddActionBases(meta);
    AddShownClassAttributes(meta, "Pause", 123, "Pause", 17);
    AddClassCategories(meta, {54});
    meta.Register();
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
    AddBases(meta, {TwEmPlayerActionBase::StaticType(), TwEmActionBase::StaticType(), TwEmBase::StaticType(),
                    ITwEmColor::StaticType()});
    AddShownClassAttributes(meta, "Player Fader", 125, "Player Fader", 19);
    AddClassCategories(meta, {54});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
