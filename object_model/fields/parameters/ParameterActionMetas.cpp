#include "object_model/fields/parameters/ParameterActionMetas.h"

#include <vector>

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using TwAttributes::TwFieldEditorAttribute;
using Kind = TwFieldEditorAttribute::EditType;

// A shown action row: category, display attribute, and the row's own editor (empty format, editable),
// which the views use instead of the preset the field type names.
std::vector<Attribute*> ActionRow(const ClassMetaBuilder& meta, int32_t category, int32_t order,
                                  int32_t width, int32_t preset, Kind editor, const char* name,
                                  const char* tip) {
    return meta.Attrs()
        .Category(category)
        .Display(order, width, preset, name, tip)
        .With(new TwFieldEditorAttribute(editor, "", false));
}

// The fields both action kinds share apart from the target: enable flag, target, action type, scope.
template <class C, auto TargetGetter, auto TargetSetter>
void AddActionFields(ClassMetaBuilder& meta, int32_t category, const char* targetKey, const char* enableTip) {
    meta.AddField(
        make_accessor_field("Enable", &C::GetEnable, &C::SetEnable, true, true,
                            ActionRow(meta, category, 100, 100, 9, Kind::TwoTextBool, "Enable", enableTip)));
    meta.AddField(make_accessor_field(
        targetKey, TargetGetter, TargetSetter, true, true,
        ActionRow(meta, category, 110, 200, 119, Kind::ObjectReference, "Target Object", "Target Object")));
    meta.AddField(make_accessor_field(
        "ActionType", &C::GetActionType, &C::SetActionType, true, true,
        ActionRow(meta, category, 111, 200, 15, Kind::Enumeration, "Action Type", "Action Type")));
    meta.AddField(make_accessor_field(
        "ScopeType", &C::GetScopeType, &C::SetScopeType, true, true,
        ActionRow(meta, category, 112, 200, 15, Kind::Enumeration, "Scope Type", "Scope Type")));
}

constexpr int32_t kParameterActionCategory = 60;
constexpr int32_t kStopActionCategory = 61;

}  // namespace

void RegisterMetaTwEmParameterAction() {
    using C = TwEmParameterAction;
    auto meta = BeginEmClassMetaPlainContext<C>();
    AddActionFields<C, &C::GetParameterActionTarget, &C::SetParameterActionTarget>(
        meta, kParameterActionCategory, "ParameterActionTarget", "Enable Parameter-triggered Action");
    meta.AddField(make_accessor_field(
        "ResetOutOfRange", &C::GetResetOutOfRange, &C::SetResetOutOfRange, true, true,
        ActionRow(meta, kParameterActionCategory, 113, 100, 9, Kind::TwoTextBool, "Out-of-bounds Reset",
                  "When turned ON, it resets when trigger conditions are not met.")));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Parameter-triggered Action"));
    meta.AddClassAttribute(TwAttributes::TwCreateAttribute::Plain(
        TwEmParameterActionCondition::StaticType(), meta.Context().Tr("Create Condition"), 1, true, true));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 214, 100, "Parameter-triggered Action"));
    meta.AddClassAttribute(ClassAttr::Category(kParameterActionCategory));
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
    meta.AddField(
        make_accessor_field("ObserveObject", &C::GetObserveObject, &C::SetObserveObject, true, false, {}));
    meta.AddField(make_accessor_field("ObserveValueType", &C::GetObserveValueType, &C::SetObserveValueType,
                                      true, false, {}));
    meta.AddField(make_accessor_field("Value", &C::GetValue, &C::SetValue, true, false, {}));
    meta.AddField(make_accessor_field("Operator", &C::GetOperator, &C::SetOperator, true, false, {}));
    meta.AddField(make_accessor_field("Logic", &C::GetLogic, &C::SetLogic, true, false, {}));
    meta.AddField(make_accessor_field("CondType", &C::GetCondType, &C::SetCondType, true, false, {}));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmStopAction() {
    using C = TwEmStopAction;
    auto meta = BeginEmClassMetaPlainContext<C>();
    AddActionFields<C, &C::GetStopActionTarget, &C::SetStopActionTarget>(
        meta, kStopActionCategory, "StopActionTarget", "Enable Stop Action");
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("StopAction"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 217, 100, "StopAction"));
    meta.AddClassAttribute(ClassAttr::Category(kStopActionCategory));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
