#include "object_model/attributes/TwFieldEditorAttribute.h"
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

void RegisterMetaTwEmActionMute() {
    using C = TwEmActionMute;
    auto meta = BeginEmClassMeta<C>("TwEmActionMute");
    RegisterClassEnum<C::MuteState>(meta, {{0, "Mute", "Mute"}, {1, "UnMute", "Unmute"}});
    // Its own editor (applied before the preset) stops one below the largest 32-bit index.
    meta.AddField(Row<&C::GetTrackIndex, &C::SetTrackIndex>(
        "TrackIndex", kStored,
        meta.Attrs()
            .Category(InspectorCategory::Action)
            .Display(110, 120, Preset::UInt_32bit, "Track Index", "Track of Index")
            .With(new TwFieldEditorAttribute("", true, 2147483646.0, 0.0, 1.0, 0, false))));
    meta.AddField(ShownReadOnly<&C::GetTrackName>(
        meta, "TrackName",
        {InspectorCategory::Action, 111, 120, Preset::PopOnly, "Track Name", "Name of muted Track"}));
    meta.AddField(Stored<&C::GetMuteEventType, &C::SetMuteEventType>(
        meta, "MuteEventType",
        {InspectorCategory::Action, 120, 120, Preset::Enum, "Mute state", "Mute state"}));
    // Over the base's entry: a mute action always writes its start time.
    meta.AddField(Stored<&TwEmActionBase::GetDelayTimeMS, &TwEmActionBase::SetDelayTimeMS>(
        meta, "DelayTimeMS",
        {InspectorCategory::TimingControl, 130, 120, Preset::TimeMicroMs3600000, "Start Time",
         "Start Time (0 - 3600000 [msec])"},
        kStoredAlways));
    AddShownFadeTime<C>(meta);
    AddReadOnlyColour(meta);
    AddActionBases(meta);
    AddShownClassAttributes(meta, "Track Mute", 122, "Track Mute", 17);
    AddClassCategories(
        meta, {InspectorCategory::Action, InspectorCategory::TimingControl, InspectorCategory::Fade});
    meta.Register();
}
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
