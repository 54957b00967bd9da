#include "object_model/fields/beatsync/BeatSyncLabelMetas.h"

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmBeatSyncLabel() {
    using C = TwEmBeatSyncLabel;
    auto meta = BeginEmClassMetaPlainContext<C>();
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("BeatSyncLabel"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 158, 100, "BeatSyncLabel"));
    meta.AddClassAttribute(ClassAttr::DragDrop(64));
    // Who refers to a label: the beat syncs, then the action tracks through "TargetBeatSyncLabel".
    meta.AddClassAttribute(ClassAttr::LinkedField(2, TwEmBeatSync::StaticType(), false, {}, 2, 0));
    meta.AddClassAttribute(ClassAttr::LinkedField(2, TwEmCueSynthActionTrack::StaticType(), false,
                                                  {"TargetBeatSyncLabel"}, 3, 0));
    // Any change of a label rebuilds the preview data.
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1));
    meta.Register();
}

void RegisterMetaTwEmBeatSyncLabelFolder() {
    using C = TwEmBeatSyncLabelFolder;
    auto meta = BeginEmClassMetaPlainContext<C>();
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("BeatSyncLabel"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 158, 100, "BeatSyncLabel"));
    meta.AddClassAttribute(ClassAttr::DragDrop(65));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmBeatSyncLabel::StaticType()}));
    meta.AddClassAttribute(TwAttributes::TwCreateAttribute::Plain(
        TwEmBeatSyncLabel::StaticType(), meta.Context().Tr("Create BeatSyncLabel"), 1, true, true));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
