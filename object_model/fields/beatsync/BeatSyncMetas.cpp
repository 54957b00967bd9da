#include "object_model/fields/beatsync/BeatSyncMetas.h"

#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/beatsync/TwEmSyncParam.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

// Tempo and time signature (40), start time (41).
void AddBeatSyncCategories(ClassMetaBuilder& meta) {
    AddClassCategories(meta, {40, 41});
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
    meta.AddField(make_accessor_field_getter<&C::GetSyncType>("SyncType"));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 159, 100, "TwEmSyncParam"));
    meta.Register();
}

void RegisterMetaTwEmBeatSync() {
    using C = TwEmBeatSync;
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddField(make_accessor_field<&C::GetTargetBeatSyncLabel, &C::SetTargetBeatSyncLabel>(
        "TargetLabel", true,
        meta.Attrs().Category(38).Display(
            100, 70, 145, "BeatSync Label",
            "Sets the label to be associated with the beatsync. This value is "
            "associated with the beatsync label setting on the action track side.")));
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
    meta.AddField(make_accessor_field<&C::GetDelayTimeMS, &C::SetDelayTimeMS>(
        "DelayTimeMS", true, true,
        meta.Attrs().Category(41).Display(100, 120, 87, "Start Time", "Start Time (0 - 3600000 [msec])")));
    meta.AddField(make_accessor_field<&C::GetBpm, &C::SetBpm>(
        "Bpm", true, true,
        meta.Attrs().Category(40).Display(200, 200, 74, "BPM",
                                          "Beat per Minutes (Tempo) (20.00 - 960.00 [BPM])")));
    meta.AddField(make_accessor_field<&C::GetBeatNumerator, &C::SetBeatNumerator>(
        "BeatNumerator", true, true,
        meta.Attrs().Category(40).Display(210, 200, 73, "Numerator", "Numerator (Time Signature) (1 - 32)")));
    meta.AddField(make_accessor_field<&C::GetBeatDenominator, &C::SetBeatDenominator>(
        "BeatDenominator", true, true,
        meta.Attrs().Category(40).Display(212, 200, 3, "Denominator", "Denominator (Time Signature)")));
    meta.AddField(make_accessor_field<&C::GetNumWaitStartAction, &C::SetNumWaitStartAction>(
        "NumWaitStartAction", true, true,
        meta.Attrs().Category(40).Display(213, 200, 15, "Num Wait Start Action", "")));
    meta.AddField(make_accessor_field<&C::GetEnableCallback, &C::SetEnableCallback>(
        "EnableCallback", true, true,
        meta.Attrs().Category(40).Display(214, 180, 9, "Enable Callback", "Enable Beat Sync callbacks.")));
    // The beats are stored in their text form only; the list form serves the editors.
    meta.AddField(make_accessor_field<&C::GetBeatList, &C::SetBeatList>("BeatList", false, true, {}));
    meta.AddField(make_accessor_field<&C::GetBeatListStr, &C::SetBeatListStr>("BeatListStr", true, {}));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddBase(TwEmSyncParam::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(ITwEmColor::StaticType());
    AddShownClassAttributes(meta, "BeatSyncParam", 158, "BeatSyncParam", 63);
    AddBeatSyncCategories(meta);
    AddBeatSyncPreview(meta);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
