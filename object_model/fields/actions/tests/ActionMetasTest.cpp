#include <gtest/gtest.h>

#include <string>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/actions/tests/ActionFieldRows.h"
#include "object_model/fields/actions/tests/ActionTestSupport.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using ActionMetasTest = ActionMetasFixture;

TEST_F(ActionMetasTest, ActionBaseTableHoldsItsFiveFields) {
    ExpectOwnFields(TwEmActionBase::StaticType(), ActionFieldsOf("TwEmActionBase"));
    ExpectOwnFields(TwEmPlayerActionBase::StaticType(), {});
}

TEST_F(ActionMetasTest, PlaybackParamTableHoldsItsEightFields) {
    ExpectOwnFields(TwEmActionPlaybackParam::StaticType(), ActionFieldsOf("TwEmActionPlaybackParam"));
}

TEST_F(ActionMetasTest, ParameterToolTipIsOneTwentyLineText) {
    const Reflection::Field& field = GetField(TwEmActionPlaybackParam::StaticType(), "Parameter");
    const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        field.GetAttribute(TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    const QStringList lines = display->GetToolTip().split('\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines.front().toStdString(), "Destination parameter value ");
    EXPECT_EQ(lines[8].toStdString(), "Biquad Gain (0.00 - 10.00)");
    EXPECT_EQ(lines.back().toStdString(), "TRISK Control 0-15 (0.00 - 1.00)");
}

TEST_F(ActionMetasTest, ParameterTypeOffersOnlyTheListedKinds) {
    const Reflection::Field& field = GetField(TwEmActionPlaybackParam::StaticType(), "ParameterType");
    const auto* choice = static_cast<const TwAttributes::TwEnumDisplayAttribute*>(
        field.GetAttribute(TwAttributes::TwEnumDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->GetMode(), 0);
    EXPECT_EQ(choice->GetValues(), (std::vector<int32_t>{0, 3, 4, 19, 47, 48, 51, 52, 49, 50, 53, 54}));
    EXPECT_EQ(field.GetType(), TypeKeyOf<TriskControlGraphType>());
}

TEST_F(ActionMetasTest, FreshActionsWriteNoneOfTheirOwnFields) {
    auto base = Make<TwEmActionBase>();
    auto playback = Make<TwEmActionPlaybackParam>();
    ASSERT_TRUE(base && playback);
    for (Pelago2Object* object :
         {static_cast<Pelago2Object*>(base.get()), static_cast<Pelago2Object*>(playback.get())}) {
        const std::string xml = WriteXml(object);
        for (const char* key :
             {"ActionType", "ActionParameters", "DelayTimeMS", "ObjectColor", "CanEditColor", "ParameterType",
              "SendBusName", "Parameter", "Ratio", "CurveType", "CurveStrength", "BusMap"}) {
            EXPECT_FALSE(WritesKey(xml, key)) << key << " in " << xml;
        }
    }
}

TEST_F(ActionMetasTest, ChangedValuesAreWrittenButColourAndBusMapNever) {
    auto playback = Make<TwEmActionPlaybackParam>();
    ASSERT_TRUE(playback);
    playback->SetDelayTimeMS(250.5);
    playback->SetCurveType(TwEmActionPlaybackParam::CurveType::SlowStartRapidEnd);
    playback->SetSendBusName("Reverb");
    playback->SetObjectColor(VyrColor(255, 1, 2, 3));
    const std::string xml = WriteXml(playback.get());
    EXPECT_TRUE(WritesKey(xml, "DelayTimeMS")) << xml;
    EXPECT_NE(xml.find(" CurveType=\"SlowStartRapidEnd\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" SendBusName=\"Reverb\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "ObjectColor")) << xml;
    EXPECT_FALSE(WritesKey(xml, "BusMap")) << xml;
    EXPECT_FALSE(WritesKey(xml, "ActionType")) << xml;
}

TEST_F(ActionMetasTest, ColourIsSettableThroughTheBaseFieldOnlyOnThePlainBase) {
    auto base = Make<TwEmActionBase>();
    auto playback = Make<TwEmActionPlaybackParam>();
    ASSERT_TRUE(base && playback);
    const ClassTypeInfo& baseInfo = GetClassTypeInfo(TwEmActionBase::StaticType());
    const ClassTypeInfo& playbackInfo = GetClassTypeInfo(TwEmActionPlaybackParam::StaticType());

    // The base's entry reaches the colour through the interface part of the object.
    const VyrColor red(255, 200, 0, 0);
    baseInfo.GetField("ObjectColor").SetValueAs(base.get(), red);
    EXPECT_EQ(base->GetObjectColor(), red);
    EXPECT_FALSE(WriteXml(base.get()).find("ObjectColor") != std::string::npos);

    // The playback action's own entry hides it: readable, no setter.
    const Reflection::Field& colour = playbackInfo.GetField("ObjectColor");
    EXPECT_FALSE(colour.HasSetter());
    playback->SetObjectColor(red);
    EXPECT_EQ(colour.GetValueAs<VyrColor>(playback.get()), red);
    EXPECT_FALSE(playbackInfo.GetField("CanEditColor").HasSetter());
}

TEST_F(ActionMetasTest, InheritedFieldsAnswerThroughTheObjectsOverrides) {
    auto playback = Make<TwEmActionPlaybackParam>();
    ASSERT_TRUE(playback);
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmActionPlaybackParam::StaticType());
    EXPECT_EQ(info.GetField("ActionType").GetValueAs<Actions>(playback.get()), Actions::PlaybackParam);
    info.GetField("DelayTimeMS").SetValueAs(playback.get(), 12.5);
    EXPECT_EQ(playback->GetDelayTimeMS(), 12.5);
    // The class's own bus-map entry (not stored, no attributes) comes before the interface's.
    const Reflection::Field& busMap = info.GetField("BusMap");
    EXPECT_FALSE(busMap.IsPersistent());
    EXPECT_TRUE(busMap.GetAttributes().empty());
    EXPECT_EQ(busMap.GetValueAs<TwEmBusMap*>(playback.get()), playback->GetBusMap());
}

TEST_F(ActionMetasTest, PlaybackCurveTypeIsAnEnumerationOfItsOwn) {
    using Own = TwEmActionPlaybackParam::CurveType;
    const TypeKey own = TypeKeyOf<Own>();
    ASSERT_NE(own, TypeKeyOf<CurveType>());
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(own);
    EXPECT_EQ(info.GetValues(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    struct Row {
        int32_t value;
        const char* key;
        const char* text;
    };
    const Row rows[] = {{0, "Linear", "Linear"},
                        {1, "SlowStartRapidEnd", "Slow Change"},
                        {2, "RapidStartSlowEnd", "Fast Change"},
                        {3, "SCurve", "S Curve"},
                        {4, "InverseSCurve", "Inverted S Curve"}};
    for (const Row& row : rows) {
        EXPECT_EQ(info.GetName(row.value), row.key);
        const auto* text = static_cast<const LocalizeTextAttribute*>(
            info.GetValueAttribute(row.value, LocalizeTextAttribute::StaticTypeKey()));
        ASSERT_NE(text, nullptr) << row.key;
        EXPECT_EQ(text->GetDefaultTextUtf8(), row.text);
    }
    // The shared enumeration's members beyond 4 are not members of this one.
    int32_t value = -1;
    EXPECT_FALSE(EnumTypeInfo::TryGetValue(own, "Square", value));
}

TEST_F(ActionMetasTest, ClassAttributesOfTheBaseAndThePlaybackAction) {
    const ClassTypeInfo& base = GetClassTypeInfo(TwEmActionBase::StaticType());
    EXPECT_EQ(LocalizeTextAttribute::FindForObject(TwEmActionBase::StaticType()), nullptr);
    const auto change = base.GetClassAttributes(
        TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), false);
    ASSERT_EQ(change.size(), 1u);
    const auto* changeAttribute =
        static_cast<const TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute*>(change[0]);
    EXPECT_EQ(changeAttribute->GetMode(), 6);
    EXPECT_TRUE(changeAttribute->GetFieldKeys().empty());
    EXPECT_EQ(
        base.GetClassAttributes(TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey(), false).size(), 2u);

    const auto* caption = LocalizeTextAttribute::FindForObject(TwEmActionPlaybackParam::StaticType());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultTextUtf8(), "Playback Parameter");
    const ClassTypeInfo& playback = GetClassTypeInfo(TwEmActionPlaybackParam::StaticType());
    const auto* shown = TwAttributes::TwObjectDisplayAttribute::FromAttribute(
        playback.GetClassAttribute(TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetOrder(), 124);
    EXPECT_EQ(shown->GetSecondValue(), 100);
    const auto* drag = static_cast<const TwAttributes::TwDragDropAttribute*>(
        playback.GetClassAttribute(TwAttributes::TwDragDropAttribute::StaticTypeKey(), false));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->GetKind(), 17);
    // The bus-map interface comes before the colour interface in the base list.
    const auto& bases = playback.GetOwn().GetBases();
    ASSERT_EQ(bases.size(), 4u);
    EXPECT_EQ(bases[2], ITwEmBusMapReferenceObject::StaticType());
    EXPECT_EQ(bases[3], ITwEmColor::StaticType());
}

TEST_F(ActionMetasTest, RegisteredActionsSurviveTheXmlRoundTrip) {
    for (const TypeKey& key : {TwEmActionBase::StaticType(), TwEmPlayerActionBase::StaticType(),
                               TwEmActionPlaybackParam::StaticType()}) {
        const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
        EXPECT_TRUE(report.Ok()) << report.ToString();
    }
    EXPECT_EQ(Pelago2RoundTripClass(TwEmActionPlaybackParam::StaticType()).fieldsChecked,
              8);  // the base object's comment, DelayTimeMS and the six stored fields of its own
}

class TranslatedActionMetasTest : public TranslatedFieldMetaFixture {};

TEST_F(TranslatedActionMetasTest, TextsAreTranslatedInTheClassContext) {
    RegisterActionClasses();
    const std::string prefix = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmActionPlaybackParam|";
    const auto* caption = LocalizeTextAttribute::FindForObject(TwEmActionPlaybackParam::StaticType());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultTextUtf8(), prefix + "Playback Parameter");
    const auto* member = static_cast<const LocalizeTextAttribute*>(
        EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwEmActionPlaybackParam::CurveType>())
            .GetValueAttribute(3, LocalizeTextAttribute::StaticTypeKey()));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetDefaultTextUtf8(), prefix + "S Curve");
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmActionPlaybackParam::StaticType());
    const auto* shown = TwAttributes::TwObjectDisplayAttribute::FromAttribute(
        info.GetClassAttribute(TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetToolTip().isEmpty());  // the empty text is not sent to the catalogs
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
