#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

void RegisterMetaTwEmActionBase() {
    auto meta = BeginEmClassMeta<TwEmActionBase>("TwEmActionBase");
    // The kind follows from the stored type name, so it is shown but never stored.
    meta.AddField(ShownReadOnly<&TwEmActionBase::GetActionType>(
        meta, "ActionType",
        {InspectorCategory::Action, 10, 100, Preset::EnumReadOnly, "Action Type", "Type of action"}));
    meta.AddField(Reflection::make_accessor_field_getter<&TwEmActionBase::GetActionParameters>("ActionParameters"));
    meta.AddField(Stored<&TwEmActionBase::GetDelayTimeMS, &TwEmActionBase::SetDelayTimeMS>(
        meta, "DelayTimeMS",
        {InspectorCategory::TimingControl, 10, 100, Preset::TimeMicroMs3600000, "Start Time",
         "Start Time of Action (0 - 3600000 [msec])"}));
    // Registered over the colour interface's entries with the persistent flag cleared: the views may
    // still set an action's colour, but it is never written to project files.
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kUnstored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    AddBases(meta, {TwEmBase::StaticType(), ITwEmColor::StaticType()});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    AddClassCategories(meta, {InspectorCategory::Action, InspectorCategory::TimingControl});
    meta.Register();
}

void RegisterMetaTwEmPlayerActionBase() {
    RegisterBareActionBase<TwEmPlayerActionBase>("TwEmPlayerActionBase");
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
