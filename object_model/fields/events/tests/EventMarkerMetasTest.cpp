#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/events/TwEmEventOn.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldEditorAttribute;

using EventMarkerMetasTest = FullMetaFixture;

TEST_F(EventMarkerMetasTest, BaseFieldTableIsStoredOnlyForTimesAndEnableFlagAndShowsNothing) {
    const ExpectedField rows[] = {
        {"EventType", false, false, false},     {"EventStartTime", true, false, true},
        {"EventEndTime", true, false, true},    {"OwnerBlock", false, false, true},
        {"EventEnableFlag", true, false, true}, {"ObjectColor", false, false, true},
        {"CanEditColor", false, false, false},
    };
    ExpectOwnFields(TwEmEventBase::StaticType(), rows);
    const TypeKey& kinds = TypeKeyOf<TwEmEventBase::EventTypes>();
    const char* keys[] = {"Loop", "EventStart", "EventEnd", "Callback", "SequenceEndForDucko"};
    for (int32_t value = 0; value < 5; ++value) {
        const EnumMember* member = FindEnumMember(kinds, value);
        ASSERT_NE(member, nullptr) << value;
        EXPECT_EQ(member->name, keys[value]);
        EXPECT_TRUE(member->attributes.empty()) << value;
    }
}

TEST_F(EventMarkerMetasTest, KindFieldTables) {
    const auto start = [](const char* name, const char* toolTip) {
        return ExpectedField{"EventStartTime", true, false, true, 36, 10, 120, 87, name, toolTip};
    };
    const ExpectedField color = {"ObjectColor", false, false, false};
    const ExpectedField callback[] = {
        start("Marker Time", "Sequence Callback Time (0 - 3600000 [msec])"),
        {"CallbackId", true, true, true, 36, 100, 120, 61, "Callback ID", "Callback ID"},
        {"CallbackTag", true, true, true, 36, 101, 120, 1, "Callback Tag", "Callback Tag"},
        color,
    };
    ExpectOwnFields(TwEmEventCallback::StaticType(), callback);
    const ExpectedField loop[] = {
        start("Marker Start Time", "Loop Start Time (0 - 3600000 [msec])"),
        {"EventEndTime", true, false, true, 36, 20, 120, 87, "Marker End Time",
         "Loop End Time (0 - 3600000 [msec])"},
        {"LoopCount", true, true, true, 36, 100, 120, 49, "Loop Count", "Loop Count (1 - 32767)"},
        {"InfinityLoopFlag", true, true, true, 36, 101, 120, 9, "Infinity Loop Flag",
         "This flag indicates if the loop should be infinite."},
        color,
    };
    ExpectOwnFields(TwEmEventLoop::StaticType(), loop);
    const ExpectedField off[] = {start("Marker Time", "Sequence Stop Time (0 - 3600000 [msec])"), color};
    ExpectOwnFields(TwEmEventOff::StaticType(), off);
    const ExpectedField on[] = {
        start("Marker Time", "Sequence Start Time (0 - 3600000 [msec])"),
        color,
        {"SelectorLabel", true, true, true, 36, 11, 120, 125, "SelectorLabel", ""},
    };
    ExpectOwnFields(TwEmEventOn::StaticType(), on);
    const ExpectedField ducko[] = {start("Marker Time", "DUCKO Stop Time (0 - 3600000 [msec])"), color};
    ExpectOwnFields(TwEmEventSequenceEndForDucko::StaticType(), ducko);
}

TEST_F(EventMarkerMetasTest, LoopCountEditorIsANumericBarFrom1To32767AndSelectorLabelAReference) {
    const auto* count = static_cast<const TwFieldEditorAttribute*>(
        GetClassTypeInfo(TwEmEventLoop::StaticType())
            .GetFieldAttribute("LoopCount", TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetEditType(), TwFieldEditorAttribute::EditType::Numeric);
    EXPECT_TRUE(count->HasSlider());
    EXPECT_TRUE(count->IsMultiEdit());
    EXPECT_EQ(count->GetMaximum(), 32767.0);
    EXPECT_EQ(count->GetMinimum(), 1.0);
    EXPECT_EQ(count->GetStep(), 1.0);
    EXPECT_EQ(count->GetDecimals(), 0);
    EXPECT_EQ(count->GetSliderMaximum(), 32767.0);
    EXPECT_EQ(count->GetSliderMinimum(), 1.0);
    EXPECT_EQ(count->GetFurtherDouble(), 1.0);
    EXPECT_FALSE(count->IsReadOnly());
    const auto* label = static_cast<const TwFieldEditorAttribute*>(
        GetClassTypeInfo(TwEmEventOn::StaticType())
            .GetFieldAttribute("SelectorLabel", TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetEditType(), TwFieldEditorAttribute::EditType::ObjectReference);
    EXPECT_FALSE(label->IsReadOnly());
}

// Each kind: stored type name, reported kind and colour (red, green, blue, alpha).
struct EventKindCase {
    const char* typeName;
    const char* kind;
    int32_t red, green, blue, alpha;
};

const EventKindCase kKinds[] = {
    {"Vyrco.VyrTonweave.TwCore.TwEmEventCallback", "Callback", 201, 62, 62, 192},
    {"Vyrco.VyrTonweave.TwCore.TwEmEventLoop", "Loop", 108, 200, 72, 192},
    {"Vyrco.VyrTonweave.TwCore.TwEmEventOff", "EventEnd", 201, 62, 62, 192},
    {"Vyrco.VyrTonweave.TwCore.TwEmEventOn", "EventStart", 201, 62, 62, 192},
    {"Vyrco.VyrTonweave.TwCore.TwEmEventSequenceEndForDucko", "SequenceEndForDucko", 225, 212, 64, 192},
};

class EventKindTest : public FullMetaFixture, public ::testing::WithParamInterface<EventKindCase> {};

TEST_P(EventKindTest, ReportsItsKindAndColourWhichAreNeverWrittenNorSettable) {
    auto event = CreateByName(GetParam().typeName);
    ASSERT_NE(event, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(event->GetTypeKey());
    EXPECT_EQ(Pelago2Converter::ToString(event.get(), info.GetField("EventType")), GetParam().kind);
    const VyrColor& colour = info.GetField("ObjectColor").GetValueAs<VyrColor>(event.get());
    EXPECT_EQ(colour.GetR(), GetParam().red);
    EXPECT_EQ(colour.GetG(), GetParam().green);
    EXPECT_EQ(colour.GetB(), GetParam().blue);
    EXPECT_EQ(colour.GetA(), GetParam().alpha);
    EXPECT_FALSE(info.GetField("CanEditColor").GetValueAs<bool>(event.get()));
    for (const char* key : {"EventType", "CanEditColor", "ObjectColor"}) {
        EXPECT_FALSE(info.GetField(key).HasSetter()) << key;
    }
    for (const TypeKey& base : {TwEmEventBase::StaticType(), TwEmBase::StaticType(), ITwEmColor::StaticType(),
                                ITwEmOwnerBlock::StaticType()}) {
        EXPECT_TRUE(info.IsDerivedFrom(base)) << base.GetDebugName();
    }
}

TEST_P(EventKindTest, WritesItsStartTimeAndEnableFlagEvenAtTheirDefaults) {
    auto event = CreateByName(GetParam().typeName);
    ASSERT_NE(event, nullptr);
    const std::string xml = WriteXml(event.get());
    EXPECT_NE(xml.find(" EventStartTime=\"0"), std::string::npos) << xml;
    EXPECT_NE(xml.find(" EventEnableFlag=\"True\""), std::string::npos) << xml;
    for (const char* key : {"EventType", "ObjectColor", "OwnerBlock", "CanEditColor"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    // The start time is written as set and read back.
    const ClassTypeInfo& info = GetClassTypeInfo(event->GetTypeKey());
    ASSERT_TRUE(Pelago2Converter::Convert(event.get(), info.GetField("EventStartTime"), "1234.5"));
    const ReadBack read = ReadXml(WriteXml(event.get()));
    ASSERT_NE(read.object, nullptr);
    EXPECT_EQ(info.GetField("EventStartTime").GetValueAs<double>(read.object), 1234.5);
}

INSTANTIATE_TEST_SUITE_P(Fields, EventKindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<EventKindCase>& info) {
                             return std::string(info.param.kind);
                         });

TEST_F(EventMarkerMetasTest, LoopWritesCountAndFlagOnlyWhenChanged) {
    auto loop = NewObject<TwEmEventLoop>("Vyrco.VyrTonweave.TwCore.TwEmEventLoop");
    ASSERT_NE(loop, nullptr);
    std::string xml = WriteXml(loop.get());
    EXPECT_FALSE(WritesKey(xml, "LoopCount")) << xml;
    EXPECT_FALSE(WritesKey(xml, "InfinityLoopFlag")) << xml;
    loop->SetLoopCount(4);
    loop->SetInfinityLoopFlag(true);
    xml = WriteXml(loop.get());
    EXPECT_NE(xml.find(" LoopCount=\"4\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" InfinityLoopFlag=\"True\""), std::string::npos) << xml;
}

TEST_F(EventMarkerMetasTest, CallbackWritesIdAndTagOnlyWhenSet) {
    auto callback = NewObject<TwEmEventCallback>("Vyrco.VyrTonweave.TwCore.TwEmEventCallback");
    ASSERT_NE(callback, nullptr);
    std::string xml = WriteXml(callback.get());
    EXPECT_FALSE(WritesKey(xml, "CallbackId")) << xml;
    EXPECT_FALSE(WritesKey(xml, "CallbackTag")) << xml;
    callback->SetCallbackId(-3);
    callback->SetCallbackTag("hit");
    xml = WriteXml(callback.get());
    EXPECT_NE(xml.find(" CallbackId=\"-3\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" CallbackTag=\"hit\""), std::string::npos) << xml;
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
