#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace TwAttributes;

void RegisterMetaTwEmActionMute() {
    using C = TwEmActionMute;
    auto meta = BeginEmClassMeta<C>("TwEmActionMute");
    RegisterClassEnum<C::MuteState>(meta, {{0, "Mute", "Mute"}, {1, "UnMute", "Unmute"}});
    // Its own editor (applied before the preset) stops one below the largest 32-bit index.
    meta.AddField(make_accessor_field<&C::GetTrackIndex, &C::SetTrackIndex>(
        "TrackIndex", true, true,
        meta.Attrs()
            .Category(37)
            .Display(110, 120, 61, "Track Index", "Track of Index")
            .With(new TwFieldEditorAttribute("", true, 2147483646.0, 0.0, 1.0, 0, false))));
    meta.AddField(make_accessor_field_getter<&C::GetTrackName>(
        "TrackName", meta.Attrs().Category(37).Display(111, 120, 3, "Track Name", "Name of muted Track")));
    meta.AddField(make_accessor_field<&C::GetMuteEventType, &C::SetMuteEventType>(
        "MuteEventType", true, true,
        meta.Attrs().Category(37).Display(120, 120, 15, "Mute state", "Mute state")));
    // Over the base's entry: a mute action always writes its start time.
    meta.AddField(make_accessor_field<&TwEmActionBase::GetDelayTimeMS, &TwEmActionBase::SetDelayTimeMS>(
        "DelayTimeMS", true,
        meta.Attrs().Category(41).Display(130, 120, 87, "Start Time", "Start Time (0 - 3600000 [msec])")));
    AddShownFadeTime<C>(meta);
    AddReadOnlyColour(meta);
    AddActionBases(meta);
    AddShownClassAttributes(meta, "Track Mute", 122, "Track Mute", 17);
    AddClassCategories(meta, {37, 41, 54});
    meta.Register();
}
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
