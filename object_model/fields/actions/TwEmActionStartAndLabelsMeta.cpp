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
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmActionStart() {
    using C = TwEmActionStart;
    auto meta = BeginEmClassMeta<C>("TwEmActionStart");
    meta.AddField(Stored<&C::GetStartBlock, &C::SetStartBlock>(
        meta, "StartBlock",
        {InspectorCategory::Action, 20, 160, Preset::TwEmBaseObject, "Start Block",
         "Block specified at playback start"}));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetStartBlockIndex>("StartBlockIndex"));
    // Stored, but without attributes: the views do not show a start action's fade time.
    meta.AddField(Row<&C::GetFadeTime, &C::SetFadeTime>("FadeTime", kStored));
    AddReadOnlyColour(meta);
    AddActionBases(meta);
    AddShownClassAttributes(meta, "Start", 128, "Start", 17);
    AddClassCategories(meta, {InspectorCategory::Action});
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
         .category = InspectorCategory::Action,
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
    meta.AddField(Stored<&C::GetDspBusSnapshot, &C::SetDspBusSnapshot>(
        meta, "Snapshot",
        {InspectorCategory::Action, 100, 70, Preset::Snapshot, "Snapshot", "Apply Snapshot by Action."},
        kStoredAlways));
    meta.AddField(Stored<&C::GetSnapshotTransitionTime, &C::SetSnapshotTransitionTime>(
        meta, "SnapshotTransitionTime",
        {InspectorCategory::Action, 122, 120, Preset::TimeMs3600000, "Transition Time (ms)",
         "Snapshot Transition Time (ms)"}));
    AddActionBases(meta, {TwEmActionMixerBase::StaticType()});
    AddShownClassAttributes(meta, "Apply DspBus Snapshot", 136, "Apply DspBus Snapshot", 80);
    AddClassCategories(meta, {InspectorCategory::Action});
    meta.Register();
}

void RegisterMetaTwEmActionQuarnEffectBase() {
    using C = TwEmActionQuarnEffectBase;
    auto meta = BeginEmClassMeta<C>("TwEmActionQuarnEffectBase");
    RegisterClassEnum<C::PriorityType>(
        meta, {{0, "LastPriority", "Last Priority"}, {1, "FirstPriority", "First Priority"}});
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetEffectName>("EffectName"));
    meta.AddField(Stored<&C::GetDisplayEffectName, &C::SetDisplayEffectName>(
        meta, "DisplayEffectName",
        {InspectorCategory::Action, 10, 64, Preset::StringSelector, "Haptic Effect type", ""}));
    meta.AddField(Row<&C::GetQuarnTypeName, &C::SetQuarnTypeName>("QuarnTypeName", kStored));
    meta.AddField(Stored<&C::GetDuration, &C::SetDuration>(
        meta, "Duration",
        {InspectorCategory::Duration, 30, 200, Preset::PopOnly, "Duration Time", "Duration (msec)"}));
    meta.AddField(Stored<&C::GetVoicePriority, &C::SetVoicePriority>(
        meta, "VoicePriority",
        {InspectorCategory::Priority, 40, 120, Preset::Int_0_255, "Voice Priority",
         "Voice Priority (0 - 255)"}));
    meta.AddField(Stored<&C::GetVoicePriorityType, &C::SetVoicePriorityType>(
        meta, "VoicePriorityType",
        {InspectorCategory::Priority, 41, 140, Preset::Enum, "Voice Priority Type", "Voice Priority Type"}));
    AddActionBases(meta, {TwEmActionQuarnBase::StaticType()});
    AddClassCategories(meta,
                       {InspectorCategory::Priority, InspectorCategory::Action, InspectorCategory::Duration});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
