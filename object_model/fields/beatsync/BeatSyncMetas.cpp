#include "object_model/fields/beatsync/BeatSyncMetas.h"

#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/beatsync/TwEmSyncParam.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

// Tempo and time signature (40), start time (41).
void AddBeatSyncCategories(ClassMetaBuilder& meta) {
    AddClassCategories(meta, {InspectorCategory::BeatSync, InspectorCategory::TimingControl});
}

// Both beat-sync classes reach the preview alike on creation, deletion and edits.
void AddBeatSyncPreview(ClassMetaBuilder& meta) {
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
}

}  // namespace

void RegisterMetaTwEmSyncParam() {
    using C = TwEmSyncParam;
    auto meta = BeginEmClassMeta<C>("TwEmSyncParam");
    RegisterClassEnum<C::SyncParamTypes>(meta,
                                         {{static_cast<int32_t>(C::SyncParamTypes::Beat), "Beat", "Beat"}});
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetSyncType>("SyncType"));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 159, 100, "TwEmSyncParam"));
    meta.Register();
}

void RegisterMetaTwEmBeatSync() {
    using C = TwEmBeatSync;
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddField(Stored<&C::GetTargetBeatSyncLabel, &C::SetTargetBeatSyncLabel>(
        meta, "TargetLabel",
        {InspectorCategory::SelectorLabel, 100, 70, Preset::TwEmBeatSyncLabel, "BeatSync Label",
         "Sets the label to be associated with the beatsync. This value is "
         "associated with the beatsync label setting on the action track side."},
        kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    // The track shows itself under its parameter's name.
    AddShownClassAttributes(meta, "BeatSyncTrack", 158, "BeatSyncParam", 62);
    AddBeatSyncCategories(meta);
    meta.AddClassAttribute(TwAttributes::TwCreateAttribute::Plain(
        TwEmBeatSyncParam::StaticType(), meta.Context().Tr("Create BeatSync Parameter"), 1, true, true));
    AddBeatSyncPreview(meta);
    meta.AddClassAttribute(ClassAttr::LinkedField(32, TwEmCueSynthActionTrack::StaticType(), true,
                                                  {"TargetBeatSyncLabel"}, 5, 0));
    meta.Register();
}

void RegisterMetaTwEmBeatSyncParam() {
    using C = TwEmBeatSyncParam;
    using W = C::WaitStartAction;
    auto meta = BeginEmClassMeta<C>("TwEmBeatSyncParam");
    RegisterClassEnum<W>(meta, {{static_cast<int32_t>(W::Unlimit), "Unlimit", "Unlimit"},
                                {static_cast<int32_t>(W::Default1), "1 (Default)", "1 (Default)"}});
    meta.AddField(Stored<&C::GetDelayTimeMS, &C::SetDelayTimeMS>(
        meta, "DelayTimeMS",
        {InspectorCategory::TimingControl, 100, 120, Preset::TimeMicroMs3600000, "Start Time",
         "Start Time (0 - 3600000 [msec])"}));
    meta.AddField(
        Stored<&C::GetBpm, &C::SetBpm>(meta, "Bpm",
                                       {InspectorCategory::BeatSync, 200, 200, Preset::BeatsPerMinute, "BPM",
                                        "Beat per Minutes (Tempo) (20.00 - 960.00 [BPM])"}));
    meta.AddField(Stored<&C::GetBeatNumerator, &C::SetBeatNumerator>(
        meta, "BeatNumerator",
        {InspectorCategory::BeatSync, 210, 200, Preset::TimeSignature, "Numerator",
         "Numerator (Time Signature) (1 - 32)"}));
    meta.AddField(Stored<&C::GetBeatDenominator, &C::SetBeatDenominator>(
        meta, "BeatDenominator",
        {InspectorCategory::BeatSync, 212, 200, Preset::PopOnly, "Denominator",
         "Denominator (Time Signature)"}));
    meta.AddField(Stored<&C::GetNumWaitStartAction, &C::SetNumWaitStartAction>(
        meta, "NumWaitStartAction",
        {InspectorCategory::BeatSync, 213, 200, Preset::Enum, "Num Wait Start Action", ""}));
    meta.AddField(Stored<&C::GetEnableCallback, &C::SetEnableCallback>(
        meta, "EnableCallback",
        {InspectorCategory::BeatSync, 214, 180, Preset::EnableDisable, "Enable Callback",
         "Enable Beat Sync callbacks."}));
    // The beats are stored in their text form only; the list form serves the editors.
    meta.AddField(Row<&C::GetBeatList, &C::SetBeatList>("BeatList", kUnstoredOmitAtDefault));
    meta.AddField(Row<&C::GetBeatListStr, &C::SetBeatListStr>("BeatListStr", kStoredAlways));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddBase(TwEmSyncParam::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(ITwEmColor::StaticType());
    AddShownClassAttributes(meta, "BeatSyncParam", 158, "BeatSyncParam", 63);
    AddBeatSyncCategories(meta);
    AddBeatSyncPreview(meta);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
