#include "object_model/fields/dsp/DspSettingMetas.h"

#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using TwAttributes::TwCreateAttribute;

// A create-menu entry offered in the components of the mask, enabled and visible; the text is
// translated in the class's context.
Attribute* CreateEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text,
                       int32_t componentMask) {
    return TwCreateAttribute::Plain(child, meta.Context().Tr(text), componentMask, true, true);
}

// The four preview-update attributes: create, delete, move, parameter change.
void AddPreviewUpdates(ClassMetaBuilder& meta, int32_t deleteMode) {
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(deleteMode));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1));
}

}  // namespace

void RegisterMetaTwEmDspSetting() {
    using C = TwEmDspSetting;
    auto meta = BeginEmClassMeta<C>("TwEmDspSetting");
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::DragDrop(3));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(CreateEntry(meta, TwEmDspSettingSnapshot::StaticType(), "Create Snapshot", 2));
    meta.AddClassAttribute(CreateEntry(meta, TwEmDspBus::StaticType(), "Create DSP Bus", 64));
    meta.AddClassAttribute(CreateEntry(meta, TwEmMixerTrisk::StaticType(), "Create Mixer TRISK", 2));
    // The fields that refer to a setting; of the target configurations every derived class counts.
    meta.AddClassAttribute(
        ClassAttr::LinkedField(1, TwEmGlobalFolder::StaticType(), false, {"DefaultMixer"}, 1, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(1, TwEmTargetConfigBase::StaticType(), true, {"DefaultMixer"}, 1, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(1, TwEmOutputPort::StaticType(), false, {"DefaultMixer"}, 1, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(4, TwEmUserSettings::StaticType(), false, {"CurrentDspSetting"}, 4, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthMixerActionTrack::StaticType(), false, {"TargetObject"}, 3, 0));
    AddPreviewUpdates(meta, 1);
    meta.Register();
}

void RegisterMetaTwEmDspSettingFolder() {
    using C = TwEmDspSettingFolder;
    auto meta = BeginEmClassMeta<C>("TwEmDspSettingFolder");
    meta.AddBase(TwEmBaseFolder::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("MixerFolder"));
    meta.AddClassAttribute(ClassAttr::DragDrop(2));
    meta.AddClassAttribute(CreateEntry(meta, TwEmDspSetting::StaticType(), "Create Mixer", 1));
    meta.Register();
}

void RegisterMetaTwEmDspSettingSnapshot() {
    using C = TwEmDspSettingSnapshot;
    auto meta = BeginEmClassMeta<C>("TwEmDspSettingSnapshot");
    // The colour interface's own two rows, bound on the snapshot's colour part.
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.AddBase(ITwEmColor::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::DragDrop(52));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(CreateEntry(meta, TwEmDspBus::StaticType(), "Create DSP Bus", 64));
    // The fields that refer to a snapshot; the master bus counts as a bus.
    meta.AddClassAttribute(ClassAttr::LinkedField(4, TwEmUserSettings::StaticType(), false,
                                                  {"CurrentDspSettingSnapshot"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(1, TwEmDspBus::StaticType(), true, {"AppliedSnapshot"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmActionApplyMixerSnapshot::StaticType(), false, {"Snapshot"}, 2, 0));
    AddPreviewUpdates(meta, 512);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
