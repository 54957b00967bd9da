#include "object_model/fields/parameters/ParameterActionMetas.h"

#include <vector>

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using TwAttributes::TwFieldEditorAttribute;
using Kind = TwFieldEditorAttribute::EditType;

// A shown action row: category, display attribute, and the row's own editor (empty format, editable),
// which the views use instead of the preset the field type names.
FieldAttributes ActionRow(const ClassMetaBuilder& meta, const Shown& row, Kind editor) {
    auto attributes = ShownAttributes(meta, row);
    attributes.With(new TwFieldEditorAttribute(editor, "", false));
    return attributes;
}

// The fields both action kinds share apart from the target: enable flag, target, action type, scope.
template <class C, auto TargetGetter, auto TargetSetter>
void AddActionFields(ClassMetaBuilder& meta, InspectorCategory category, const char* targetKey,
                     const char* enableTip) {
    meta.AddField(Row("Enable", &C::GetEnable, &C::SetEnable, kStored,
                      ActionRow(meta, {category, 100, 100, Preset::EnableDisable, "Enable", enableTip},
                                Kind::TwoTextBool)));
    meta.AddField(
        Row(targetKey, TargetGetter, TargetSetter, kStored,
            ActionRow(meta, {category, 110, 200, Preset::TwEmBaseObject, "Target Object", "Target Object"},
                      Kind::ObjectReference)));
    meta.AddField(Row("ActionType", &C::GetActionType, &C::SetActionType, kStored,
                      ActionRow(meta, {category, 111, 200, Preset::Enum, "Action Type", "Action Type"},
                                Kind::Enumeration)));
    meta.AddField(Row(
        "ScopeType", &C::GetScopeType, &C::SetScopeType, kStored,
        ActionRow(meta, {category, 112, 200, Preset::Enum, "Scope Type", "Scope Type"}, Kind::Enumeration)));
}

}  // namespace

void RegisterMetaTwEmParameterAction() {
    using C = TwEmParameterAction;
    auto meta = BeginEmClassMetaPlainContext<C>();
    AddActionFields<C, &C::GetParameterActionTarget, &C::SetParameterActionTarget>(
        meta, InspectorCategory::ParameterAction, "ParameterActionTarget",
        "Enable Parameter-triggered Action");
    meta.AddField(Row(
        "ResetOutOfRange", &C::GetResetOutOfRange, &C::SetResetOutOfRange, kStored,
        ActionRow(meta,
                  {InspectorCategory::ParameterAction, 113, 100, Preset::EnableDisable, "Out-of-bounds Reset",
                   "When turned ON, it resets when trigger conditions are not met."},
                  Kind::TwoTextBool)));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Parameter-triggered Action"));
    meta.AddClassAttribute(TwAttributes::TwCreateAttribute::Plain(
        TwEmParameterActionCondition::StaticType(), meta.Context().Tr("Create Condition"), 1, true, true));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 214, 100, "Parameter-triggered Action"));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::ParameterAction));
    meta.Register();
}

void RegisterMetaTwEmParameterActionCondition() {
    using C = TwEmParameterActionCondition;
    // The enumerations go before the default-value object here.
    Pelago2ObjectFactory::Register(C::StaticTypeName(), &C::Create);
    ClassMetaBuilder meta(C::StaticType(), C::StaticTypeName(), MetaContext::Plain(), false);
    RegisterClassEnum<C::OperatorType>(meta, {
                                                 {0, "Greater", "is Greater Than"},
                                                 // "Grather" is the text users know.
                                                 {1, "Greater_or_Equal", "is Grather Than or Equal"},
                                                 {2, "Equal", "Equal to"},
                                                 {3, "Less", "is Less Than"},
                                                 {4, "Less_or_Equal", "is Less Than or Equal"},
                                             });
    RegisterClassEnum<C::LogicalType>(meta, {{0, "AND", "and"}, {1, "OR", "or"}});
    RegisterClassEnum<C::CondType>(meta, {{0, "Trigger", "Trigger"}, {1, "Reset", "Reset"}});
    RecordDefaultValueObject(C::StaticType(), &DefaultValueObject<C>());

    // A condition is always written whole, whatever its values.
    meta.AddField(Row("ObserveObject", &C::GetObserveObject, &C::SetObserveObject, kStoredAlways));
    meta.AddField(Row("ObserveValueType", &C::GetObserveValueType, &C::SetObserveValueType, kStoredAlways));
    meta.AddField(Row("Value", &C::GetValue, &C::SetValue, kStoredAlways));
    meta.AddField(Row("Operator", &C::GetOperator, &C::SetOperator, kStoredAlways));
    meta.AddField(Row("Logic", &C::GetLogic, &C::SetLogic, kStoredAlways));
    meta.AddField(Row("CondType", &C::GetCondType, &C::SetCondType, kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmStopAction() {
    using C = TwEmStopAction;
    auto meta = BeginEmClassMetaPlainContext<C>();
    AddActionFields<C, &C::GetStopActionTarget, &C::SetStopActionTarget>(
        meta, InspectorCategory::StopAction, "StopActionTarget", "Enable Stop Action");
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("StopAction"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 217, 100, "StopAction"));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::StopAction));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
