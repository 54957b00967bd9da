#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/fields/actions/ActionMetaRows.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace TwAttributes;

void RegisterMetaTwEmActionBase() {
    auto meta = BeginEmClassMeta<TwEmActionBase>("TwEmActionBase");
    // The kind follows from the stored type name, so it is shown but never stored.
    meta.AddField(make_accessor_field_getter<&TwEmActionBase::GetActionType>(
        "ActionType", meta.Attrs().Category(37).Display(10, 100, 16, "Action Type", "Type of action")));
    meta.AddField(make_accessor_field_getter<&TwEmActionBase::GetActionParameters>("ActionParameters"));
    meta.AddField(make_accessor_field<&TwEmActionBase::GetDelayTimeMS, &TwEmActionBase::SetDelayTimeMS>(
        "DelayTimeMS", true, true,
        meta.Attrs().Category(41).Display(10, 100, 87, "Start Time",
                                          "Start Time of Action (0 - 3600000 [msec])")));
    // Registered over the colour interface's entries with the persistent flag cleared: the views may
    // still set an action's colour, but it is never written to project files.
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor",
                                                                                                false, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    AddBases(meta, {TwEmBase::StaticType(), ITwEmColor::StaticType()});
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    AddClassCategories(meta, {37, 41});
    meta.Register();
}

void RegisterMetaTwEmPlayerActionBase() {
    RegisterBareActionBase<TwEmPlayerActionBase>("TwEmPlayerActionBase");
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
