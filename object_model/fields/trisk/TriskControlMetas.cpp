#include "object_model/fields/trisk/TriskControlMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskControlFolder.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwFieldEditorAttribute;

namespace {

// Creation, deletion, moves and edits of controls all reach the preview; deletion also resets the
// controls that referred to the deleted one.
void AddControlPreviewAttributes(ClassMetaBuilder& meta) {
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(3));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(1));
}

}  // namespace

void RegisterMetaTwEmTriskControl() {
    using C = TwEmTriskControl;
    auto meta = BeginEmClassMeta<C>("TwEmTriskControl");
    meta.AddField(Stored<&C::GetControlId, &C::SetControlId>(
        meta, "ControlId",
        {InspectorCategory::ID, 20, 120, Preset::NumericPopOnly, "Control ID", "TRISK Control ID"},
        kStoredAlways));
    meta.AddField(Row<&C::GetControlValue, &C::SetControlValue>("ControlValue", kUnstored));
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "TRISK-Control", 80, "TRISK-Control", 30);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmTrisk::StaticType()}));
    meta.AddClassAttribute(ClassAttr::LinkedField(3, TwEmTrisk::StaticType(), false, {"TriskControl"}, 1, 2));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(1, TwEmMixerTrisk::StaticType(), false, {"TriskControl"}, 1, 2));
    meta.AddClassAttribute(ClassAttr::LinkedField(
        2, TwEmCueSynthCue::StaticType(), false,
        {"Pos3dDistanceTriskControl", "Pos3dListenerBasedAzimuthAngleTriskControl",
         "Pos3dSoundSourceBasedAzimuthAngleTriskControl", "Pos3dListenerBasedElevationAngleTriskControl",
         "Pos3dSoundSourceBasedElevationAngleTriskControl"},
        1, 2));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(1, TwEmDucko::StaticType(), false, {"ChangeParameter"}, 1, 0));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::ID));
    AddControlPreviewAttributes(meta);
    meta.Register();
}

void RegisterMetaTwEmTriskGraph() {
    using C = TwEmTriskGraph;
    auto meta = BeginEmClassMeta<C>("TwEmTriskGraph");
    meta.AddField(Row<&C::GetControlDestinationType, &C::SetControlDestinationType>(
        "ControlDestinationType", kStoredAlways,
        meta.Attrs()
            .Category(InspectorCategory::TRISK)
            .Display(100, 200, Preset::Enum, "Control Destination Type", "Control Destination Type")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::Enumeration, "", true))));
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "TriskGraph", 161, "TriskGraph", 42);
    // Points are created by the graph editor, never offered in a menu.
    meta.AddClassAttribute(
        TwAttributes::TwCreateAttribute::Plain(TwEmTriskPoint::StaticType(), QString(), 0, true, false));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::TRISK));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(128));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(128));
    meta.Register();
}

void RegisterMetaTwEmTriskControlFolder() {
    auto meta = BeginEmClassMeta<TwEmTriskControlFolder>("TwEmTriskControlFolder");
    meta.AddBase(TwEmBaseFolder::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    AddShownClassAttributes(meta, "TRISK-Controls", 79, "TRISK-Controls", 29);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmTriskControl::StaticType()}));
    meta.AddClassAttribute(TwAttributes::TwCreateAttribute::Limited(
        TwEmTriskControl::StaticType(), meta.Context().Tr("Create TRISK Control"), 1, 256, true, true));
    AddControlPreviewAttributes(meta);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
