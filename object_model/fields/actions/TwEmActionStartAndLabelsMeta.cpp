#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"
#include "object_model/classes/actions/TwEmActionQuarnEffectBase.h"
#include "object_model/classes/actions/TwEmActionSetGlobalReferenceLabel.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmActionStart() {
    using C = TwEmActionStart;
    auto meta = BeginEmClassMeta<C>("TwEmActionStart");
    meta.AddField(make_accessor_field<&C::GetStartBlock, &C::SetStartBlock>(
        "StartBlock", true, true,
        meta.Attrs().Category(37).Display(20, 160, 119, "Start Block", "Block specified at playback start")));
    meta.AddField(make_accessor_field_getter<&C::GetStartBlockIndex>("StartBlockIndex"));
    // Stored, but without attributes: the views do not show a start action's fade time.
    meta.AddField(make_accessor_field<&C::GetFadeTime, &C::SetFadeTime>("FadeTime", true, true, {}));
    AddReadOnlyColour(meta);
    AddActionBases(meta);
    AddShownClassAttributes(meta, "Start", 128, "Start", 17);
    AddClassCategories(meta, {37});
    meta.Register();
}

void RegisterMetaTwEmActionSetGlobalReferenceLabel() {
    using C = TwEmActionSetGlobalReferenceLabel;
    // The key is "GlobalLabel", while the accessors are named after the global reference label.
    RegisterLabelAction<C, &C::GetGlobalReferenceLabel, &C::SetGlobalReferenceLabel>(
        {.className = "TwEmActionSetGlobalReferenceLabel",
         .key = "GlobalLabel",
         .labelName = "Global Reference Label",
         .toolTip = "Global Reference Label set up by Action.",
         .category = 37,
         .caption = "Set Global Reference Label",
         .order = 135,
         .dragDrop = 78},
        {TwEmActionSelectorBase::StaticType()});
}

void RegisterMetaTwEmActionApplyMixerSnapshot() {
    using C = TwEmActionApplyMixerSnapshot;
    auto meta = BeginEmClassMeta<C>("TwEmActionApplyMixerSnapshot");
    AddReadOnlyColour(meta);
    // Stored whenever a snapshot is chosen, whatever the default object holds.
    meta.AddField(make_accessor_field<&C::GetDspBusSnapshot, &C::SetDspBusSnapshot>(
        "Snapshot", true,
        meta.Attrs().Category(37).Display(100, 70, 67, "Snapshot", "Apply Snapshot by Action.")));
    meta.AddField(make_accessor_field<&C::GetSnapshotTransitionTime, &C::SetSnapshotTransitionTime>(
        "SnapshotTransitionTime", true, true,
        meta.Attrs().Category(37).Display(122, 120, 86, "Transition Time (ms)",
                                          "Snapshot Transition Time (ms)")));
    AddActionBases(meta, {TwEmActionMixerBase::StaticType()});
    AddShownClassAttributes(meta, "Apply DspBus Snapshot", 136, "Apply DspBus Snapshot", 80);
    AddClassCategories(meta, {37});
    meta.Register();
}

void RegisterMetaTwEmActionQuarnEffectBase() {
    using C = TwEmActionQuarnEffectBase;
    auto meta = BeginEmClassMeta<C>("TwEmActionQuarnEffectBase");
    RegisterClassEnum<C::PriorityType>(
        meta, {{0, "LastPriority", "Last Priority"}, {1, "FirstPriority", "First Priority"}});
    meta.AddField(make_accessor_field_getter<&C::GetEffectName>("EffectName"));
    meta.AddField(make_accessor_field<&C::GetDisplayEffectName, &C::SetDisplayEffectName>(
        "DisplayEffectName", true, true,
        meta.Attrs().Category(37).Display(10, 64, 129, "Haptic Effect type", "")));
    meta.AddField(
        make_accessor_field<&C::GetQuarnTypeName, &C::SetQuarnTypeName>("QuarnTypeName", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetDuration, &C::SetDuration>(
        "Duration", true, true,
        meta.Attrs().Category(46).Display(30, 200, 3, "Duration Time", "Duration (msec)")));
    meta.AddField(make_accessor_field<&C::GetVoicePriority, &C::SetVoicePriority>(
        "VoicePriority", true, true,
        meta.Attrs().Category(32).Display(40, 120, 29, "Voice Priority", "Voice Priority (0 - 255)")));
    meta.AddField(make_accessor_field<&C::GetVoicePriorityType, &C::SetVoicePriorityType>(
        "VoicePriorityType", true, true,
        meta.Attrs().Category(32).Display(41, 140, 15, "Voice Priority Type", "Voice Priority Type")));
    AddActionBases(meta, {TwEmActionQuarnBase::StaticType()});
    AddClassCategories(meta, {32, 37, 46});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
