#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/fields/targets/tests/TargetFieldMetaFixture.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
using Kind = TwFieldEditorAttribute::EditType;

using ParameterActionMetasTest = TargetFieldMetaFixture;

struct ActionRow {
    const char* className;
    const char* key;
    int32_t category;
    int32_t order;
    int32_t width;
    int32_t preset;
    Kind editor;
    const char* name;
    const char* tip;
};

const ActionRow kActionRows[] = {
    {"TwEmParameterAction", "Enable", 60, 100, 100, 9, Kind::TwoTextBool, "Enable",
     "Enable Parameter-triggered Action"},
    {"TwEmParameterAction", "ParameterActionTarget", 60, 110, 200, 119, Kind::ObjectReference,
     "Target Object", "Target Object"},
    {"TwEmParameterAction", "ActionType", 60, 111, 200, 15, Kind::Enumeration, "Action Type", "Action Type"},
    {"TwEmParameterAction", "ScopeType", 60, 112, 200, 15, Kind::Enumeration, "Scope Type", "Scope Type"},
    {"TwEmParameterAction", "ResetOutOfRange", 60, 113, 100, 9, Kind::TwoTextBool, "Out-of-bounds Reset",
     "When turned ON, it resets when trigger conditions are not met."},
    {"TwEmStopAction", "Enable", 61, 100, 100, 9, Kind::TwoTextBool, "Enable", "Enable Stop Action"},
    {"TwEmStopAction", "StopActionTarget", 61, 110, 200, 119, Kind::ObjectReference, "Target Object",
     "Target Object"},
    {"TwEmStopAction", "ActionType", 61, 111, 200, 15, Kind::Enumeration, "Action Type", "Action Type"},
    {"TwEmStopAction", "ScopeType", 61, 112, 200, 15, Kind::Enumeration, "Scope Type", "Scope Type"},
};

std::string Stored(const char* className) {
    return std::string("Vyrco.VyrTonweave.TwCore.") + className;
}

TEST_F(ParameterActionMetasTest, ActionFieldsAreShownWithTheirOwnEditors) {
    for (const ActionRow& row : kActionRows) {
        SCOPED_TRACE(std::string(row.className) + "/" + row.key);
        const ClassTypeInfo& info = GetClassTypeInfo(FindTypeKeyByName(Stored(row.className)));
        const Reflection::Field* field = info.GetOwn().FindOwnField(row.key);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->IsPersistent());
        EXPECT_TRUE(field->IsOmitIfDefault());
        const std::vector<Attribute*>& attributes = field->GetAttributes();
        ASSERT_EQ(attributes.size(), 3u);
        ASSERT_EQ(attributes[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey());
        ASSERT_EQ(attributes[1]->GetTypeKey(), TwFieldDisplayAttribute::StaticTypeKey());
        ASSERT_EQ(attributes[2]->GetTypeKey(), TwFieldEditorAttribute::StaticTypeKey());
        EXPECT_EQ(static_cast<const TwCategoryDisplayAttribute*>(attributes[0])->GetCategory(), row.category);
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(attributes[1]);
        EXPECT_EQ(display->GetOrder(), row.order);
        EXPECT_EQ(display->GetWidth(), row.width);
        EXPECT_EQ(display->GetPreset(), row.preset);
        EXPECT_EQ(display->GetDisplayName().toStdString(), row.name);
        EXPECT_EQ(display->GetToolTip().toStdString(), row.tip);
        const auto* editor = static_cast<const TwFieldEditorAttribute*>(attributes[2]);
        EXPECT_EQ(editor->GetEditType(), row.editor);
        EXPECT_FALSE(editor->IsReadOnly());
    }
}

TEST_F(ParameterActionMetasTest, ConditionIsWrittenWholeAndReadBack) {
    auto targetObject = CreateByName(Stored("TwEmStopAction").c_str());
    targetObject->SetName("Stopper");
    auto object = CreateByName(Stored("TwEmParameterActionCondition").c_str());
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    EXPECT_TRUE(info.GetOwn().GetAttributes().empty());
    for (const std::string& key : info.GetOwn().GetFieldNames()) {
        EXPECT_TRUE(info.GetOwn().FindOwnField(key)->GetAttributes().empty()) << key;
        EXPECT_FALSE(info.GetOwn().FindOwnField(key)->IsOmitIfDefault()) << key;
    }
    // At the defaults every value field is written; an empty reference writes nothing.
    const std::string fresh = WriteXml(object.get());
    for (const char* key : {"ObserveValueType", "Value", "Operator", "Logic", "CondType"}) {
        EXPECT_TRUE(WritesKey(fresh, key)) << key << "\n" << fresh;
    }
    EXPECT_FALSE(WritesKey(fresh, "ObserveObject")) << fresh;

    auto* condition = static_cast<TwEmParameterActionCondition*>(object.get());
    condition->SetOperator(TwEmParameterActionCondition::OperatorType::Greater_or_Equal);
    condition->SetLogic(TwEmParameterActionCondition::LogicalType::AND);
    condition->SetCondType(TwEmParameterActionCondition::CondType::Reset);
    condition->SetValue(0.75f);
    const std::string xml = WriteXml(object.get());
    for (const char* fragment : {" Operator=\"Greater_or_Equal\"", " Logic=\"AND\"", " CondType=\"Reset\""}) {
        EXPECT_NE(xml.find(fragment), std::string::npos) << fragment << "\n" << xml;
    }
    const ReadBack read(xml);
    ASSERT_NE(read.Object(), nullptr) << xml;
    const auto* loaded = static_cast<const TwEmParameterActionCondition*>(read.Object());
    EXPECT_EQ(loaded->GetOperator(), TwEmParameterActionCondition::OperatorType::Greater_or_Equal);
    EXPECT_EQ(loaded->GetLogic(), TwEmParameterActionCondition::LogicalType::AND);
    EXPECT_EQ(loaded->GetCondType(), TwEmParameterActionCondition::CondType::Reset);
    EXPECT_EQ(loaded->GetValue(), 0.75f);
    EXPECT_EQ(read.Errors(), 0);
}

TEST_F(ParameterActionMetasTest, ConditionEnumerationsKeepTheirTexts) {
    using Condition = TwEmParameterActionCondition;
    const struct {
        TypeKey type;
        int32_t value;
        const char* key;
        const char* text;
    } members[] = {
        {TypeKeyOf<Condition::OperatorType>(), 0, "Greater", "is Greater Than"},
        {TypeKeyOf<Condition::OperatorType>(), 1, "Greater_or_Equal", "is Grather Than or Equal"},
        {TypeKeyOf<Condition::OperatorType>(), 2, "Equal", "Equal to"},
        {TypeKeyOf<Condition::OperatorType>(), 4, "Less_or_Equal", "is Less Than or Equal"},
        {TypeKeyOf<Condition::LogicalType>(), 1, "OR", "or"},
        {TypeKeyOf<Condition::CondType>(), 0, "Trigger", "Trigger"},
        {TypeKeyOf<Condition::CondType>(), 1, "Reset", "Reset"},
    };
    for (const auto& member : members) {
        const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(member.type);
        EXPECT_EQ(info.GetName(member.value), member.key);
        const auto* text = static_cast<const LocalizeTextAttribute*>(
            info.GetValueAttribute(member.value, LocalizeTextAttribute::StaticTypeKey()));
        ASSERT_NE(text, nullptr) << member.key;
        EXPECT_EQ(text->GetDefaultTextUtf8(), member.text);
    }
}

// A hidden action type is still a value: it is written and read back unchanged.
TEST_F(ParameterActionMetasTest, HiddenActionTypesSurviveTheFile) {
    for (const char* className : {"TwEmParameterAction", "TwEmStopAction"}) {
        auto object = CreateByName(Stored(className).c_str());
        const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
        ASSERT_TRUE(Pelago2Converter::Convert(object.get(), info.GetField("ActionType"), "BlockTransition"));
        const std::string xml = WriteXml(object.get());
        const ReadBack read(xml);
        ASSERT_NE(read.Object(), nullptr) << xml;
        EXPECT_EQ(Pelago2Converter::ToString(read.Object(), info.GetField("ActionType")), "BlockTransition")
            << className;
        const std::vector<int32_t> offered = OfferedValues(info, "ActionType");
        EXPECT_EQ(offered, (std::vector<int32_t>{0, 1, 5, 6})) << className;
    }
}

TEST_F(ParameterActionMetasTest, ActionClassAttributesOfferConditionsOnlyUnderTheParameterAction) {
    const ClassTypeInfo& parameter = GetClassTypeInfo(TwEmParameterAction::StaticType());
    const std::vector<Attribute*>& attributes = parameter.GetOwn().GetAttributes();
    ASSERT_EQ(attributes.size(), 4u);
    EXPECT_EQ(static_cast<const LocalizeTextAttribute*>(attributes[0])->GetDefaultTextUtf8(),
              "Parameter-triggered Action");
    ASSERT_EQ(attributes[1]->GetTypeKey(), TwAttributes::TwCreateAttribute::StaticTypeKey());
    const auto* entry = static_cast<const TwAttributes::TwCreateAttribute*>(attributes[1]);
    EXPECT_EQ(entry->GetChildClass(), TwEmParameterActionCondition::StaticType());
    EXPECT_EQ(entry->GetDefaultTextUtf8(), "Create Condition");
    EXPECT_EQ(static_cast<const TwAttributes::TwObjectDisplayAttribute*>(attributes[2])->GetOrder(), 214);
    EXPECT_EQ(static_cast<const TwCategoryDisplayAttribute*>(attributes[3])->GetCategory(), 60);

    const ClassTypeInfo& stop = GetClassTypeInfo(TwEmStopAction::StaticType());
    EXPECT_EQ(stop.GetClassAttribute(TwAttributes::TwCreateAttribute::StaticTypeKey(), false), nullptr);
    const auto* display = static_cast<const TwAttributes::TwObjectDisplayAttribute*>(
        stop.GetClassAttribute(TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetOrder(), 217);
    EXPECT_EQ(display->GetDisplayName().toStdString(), "StopAction");
}

TEST_F(ParameterActionMetasTest, TargetsAreStoredAsObjectPaths) {
    auto cue = CreateByName(Stored("TwEmBeatSyncLabel").c_str());
    cue->SetName("Label");
    auto action = CreateByName(Stored("TwEmStopAction").c_str());
    static_cast<TwEmStopAction*>(action.get())->SetStopActionTarget(static_cast<TwEmBase*>(cue.get()));
    const std::string xml = WriteXml(action.get());
    EXPECT_NE(xml.find(" StopActionTarget=\"" + cue->GetPath() + "\""), std::string::npos) << xml;
}

using TranslatedParameterActionTest = TranslatedTargetFieldMetaFixture;

TEST_F(TranslatedParameterActionTest, TextsAreTranslatedInThePlainContext) {
    const auto* display = static_cast<const TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmStopAction::StaticType())
            .GetFieldAttribute("StopActionTarget", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), "QObject|Target Object");
    const auto* text = static_cast<const LocalizeTextAttribute*>(
        EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwEmParameterActionCondition::LogicalType>())
            .GetValueAttribute(0, LocalizeTextAttribute::StaticTypeKey()));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultTextUtf8(), "QObject|and");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
