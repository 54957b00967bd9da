#include "object_framework/values/Pelago2Converter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/serialization/tests/SerializationTestClasses.h"
#include "object_framework/values/Pelago2FieldValue.h"
#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

class Pelago2ConverterTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureSerializationTestClasses();
        info_ = &GetClassTypeInfo(TypeKeyOf<SampleObject>());
    }
    const Field& F(const char* name) { return info_->GetField(name); }
    std::string RoundText(const char* field, const std::string& text) {
        SampleObject object;
        EXPECT_TRUE(Pelago2Converter::Convert(&object, F(field), text)) << field << " " << text;
        return Pelago2Converter::ToString(&object, F(field));
    }
    const ClassTypeInfo* info_ = nullptr;
};

struct TextCase {
    const char* field;
    const char* in;
    const char* out;
};

TEST_F(Pelago2ConverterTest, TextIntoFieldAndBack) {
    const TextCase cases[] = {
        {"Flag", "True", "True"},
        {"Flag", "true", "True"},
        {"Flag", "TRUE", "True"},
        {"Flag", "tRUE", "False"},
        {"Flag", "1", "False"},
        {"Flag", " True", "False"},
        {"Flag", "", "False"},
        {"Small", "70000", "4464"},
        {"Small", "40000", "-25536"},
        {"Small", "abc", "0"},
        {"Small", "99999999999", "0"},
        {"Count", "12abc", "12"},
        {"Count", "  -42", "-42"},
        {"LongValue", "-2147483648", "-2147483648"},
        {"LongValue", "2147483648", "0"},
        {"UShortValue", "-1", "65535"},
        {"UIntValue", "-1", "4294967295"},
        {"UIntValue", "4294967296", "0"},
        {"ULongValue", "4294967295", "4294967295"},
        {"Big", "-9223372036854775808", "-9223372036854775808"},
        {"UBig", "18446744073709551615", "18446744073709551615"},
        {"Ratio", "0.1", "0.1"},
        {"Ratio", "1e20", "1e+20"},
        {"Ratio", "12345678", "1.234568e+07"},
        {"Ratio", "0x1p-1", "0.5"},
        {"Ratio", "nope", "0"},
        {"Precise", "0.1", "0.1"},
        {"Precise", "0.333333333333333333", "0.333333333333333"},
        {"Text", "a \"q\" <b> & c", "a \"q\" <b> & c"},
        {"Ints", "1,,2,", "1,2"},
        {"Ints", "", ""},
        {"Ints", " 3, -4", "3,-4"},
        {"Floats", "0.5, 1e3", "0.5,1000"},
        {"Strings", "a, b", "a, b"},
        {"Strings", ",x,,y", "x,y"},
        {"Tint", "Red", "Red"},
        {"Tint", "255, 0, 0", "Red"},
        {"Tint", "1, 2, 3", "1, 2, 3"},
        {"Tint", "128, 1, 2, 3", "128, 1, 2, 3"},
        {"Tint", "not a colour", "0, 0, 0, 0"},
        {"Id", "0123abcd-0000-4000-8000-00000000cafe", "0123abcd-0000-4000-8000-00000000cafe"},
        {"Mode", "Fast", "Fast"},
        {"Mode", "Off", "Off"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(RoundText(c.field, c.in), c.out) << c.field << " <- " << c.in;
}

TEST_F(Pelago2ConverterTest, TimeTextRoundTripsAndZeroIsEmpty) {
    EXPECT_EQ(RoundText("Stamp", "2019/03/07 9:05:03"), "2019/03/07 9:05:03");
    EXPECT_EQ(RoundText("Stamp", "2019/03/07 21:05:03"), "2019/03/07 21:05:03");
    SampleObject object;
    EXPECT_EQ(Pelago2Converter::ToString(&object, F("Stamp")), "");
    object.SetStamp(vyr_time(77));
    std::string failure;
    EXPECT_TRUE(Pelago2Converter::Convert(&object, F("Stamp"), "", &failure));
    EXPECT_TRUE(object.GetStamp().IsZero());
    EXPECT_EQ(failure, "");
}

TEST_F(Pelago2ConverterTest, NamedFailuresKeepTheOldValueAndReturnFalse) {
    SampleObject object;
    vyr_uuid id;
    id.Create();
    object.SetId(id);
    object.SetMode(SampleMode::Slow);
    object.SetStamp(vyr_time(1000000));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Pelago2Converter::Convert(&object, F("Id"), "{0123abcd-0000-4000-8000-00000000cafe}"));
    EXPECT_FALSE(Pelago2Converter::Convert(&object, F("Mode"), "fast"));
    EXPECT_FALSE(Pelago2Converter::Convert(&object, F("Stamp"), "yesterday"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "Pelago2Converter::Convert: uuid text size different{0123abcd-0000-4000-8000-00000000cafe}\n"
              "Pelago2Converter::Convert: Failed enum conversion. fast\n"
              "Pelago2Converter::Convert: Failed time conversion. yesterday\n");
    EXPECT_TRUE(object.GetId() == id);
    EXPECT_EQ(object.GetMode(), SampleMode::Slow);
    EXPECT_EQ(object.GetStamp().GetSeconds(), 1000000);
}

// A 36-character text that is no id must not turn the field into the nil id
// silently: the failure is reported like any other and the field keeps its id.
TEST_F(Pelago2ConverterTest, MalformedIdIsReportedAndKeepsTheId) {
    const char* const texts[] = {
        "zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz",
        "0123abcd00000-4000-8000-00000000cafe",
        "0123abcd-0000-4000-8000-00000000caf ",
        "0123abcd-0000-4000-8000-00000000caf\xc3",
    };
    for (const char* text : texts) {
        SampleObject object;
        vyr_uuid id;
        id.Create();
        object.SetId(id);
        std::string failure;
        EXPECT_FALSE(Pelago2Converter::Convert(&object, F("Id"), text, &failure)) << text;
        EXPECT_EQ(failure, std::string("Pelago2Converter::Convert: Failed uuid conversion. ") + text);
        EXPECT_TRUE(object.GetId() == id) << text;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Pelago2Converter::Convert(F("Id"), text).index(), 0u) << text;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Pelago2Converter::Convert: Failed uuid conversion. ") + text + "\n");
    }
    // A well-formed text in either case still reads.
    SampleObject object;
    std::string failure;
    EXPECT_TRUE(Pelago2Converter::Convert(&object, F("Id"), "0123ABCD-0000-4000-8000-00000000CAFE", &failure));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(object.GetId().ToString(), "0123abcd-0000-4000-8000-00000000cafe");
}

TEST_F(Pelago2ConverterTest, FailuresGoToTheCallerWhenAsked) {
    SampleObject object;
    object.SetCount(9);
    std::string failure;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Pelago2Converter::Convert(&object, F("Count"), "x12", &failure));
    EXPECT_EQ(object.GetCount(), 0);  // the documented result of a malformed number
    EXPECT_EQ(failure, "Pelago2Converter::Convert: Failed number conversion. x12");
    EXPECT_TRUE(Pelago2Converter::Convert(&object, F("Count"), "7", &failure));
    EXPECT_EQ(failure, "");
    EXPECT_FALSE(Pelago2Converter::Convert(&object, F("Mode"), "Warp", &failure));
    EXPECT_EQ(failure, "Pelago2Converter::Convert: Failed enum conversion. Warp");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Flag enumerations hold combinations that are no member: such a value is written as its number and read
// back, where an empty text would lose it on every save. Member names still win, and other text fails.
TEST_F(Pelago2ConverterTest, EnumerationValueOutsideTheMembersKeepsItsNumber) {
    SampleObject object;
    object.SetMode(static_cast<SampleMode>(513));
    EXPECT_EQ(Pelago2Converter::ToString(&object, F("Mode")), "513");
    SampleObject copy;
    ASSERT_TRUE(Pelago2Converter::Convert(&copy, F("Mode"), "513"));
    EXPECT_EQ(static_cast<int>(copy.GetMode()), 513);
    EXPECT_EQ(RoundText("Mode", "-7"), "-7");
    std::string failure;
    for (const char* text : {"5x", " 5", "", "99999999999"}) {
        copy.SetMode(SampleMode::Slow);
        EXPECT_FALSE(Pelago2Converter::Convert(&copy, F("Mode"), text, &failure)) << text;
        EXPECT_EQ(copy.GetMode(), SampleMode::Slow) << text;
    }
}

TEST_F(Pelago2ConverterTest, ListNumberFailuresThrowAndKeepTheList) {
    SampleObject object;
    object.SetInts({5});
    object.SetFloats({1.5f});
    try {
        Pelago2Converter::Convert(&object, F("Ints"), "1,x");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid stoi argument");
    }
    EXPECT_THROW(Pelago2Converter::Convert(&object, F("Floats"), "1,1e99"), std::out_of_range);
    EXPECT_EQ(object.GetInts(), std::vector<int>{5});
    EXPECT_EQ(object.GetFloats(), std::vector<float>{1.5f});
}

TEST_F(Pelago2ConverterTest, ReferenceTextMakesADetachedPlaceholder) {
    SampleObject object;
    ASSERT_TRUE(Pelago2Converter::Convert(&object, F("Target"), "/Root/Folder/Cue"));
    std::unique_ptr<SampleObject> placeholder(object.GetTarget());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetName(), "/Root/Folder/Cue");
    EXPECT_FALSE(placeholder->HasParent());
    EXPECT_EQ(Pelago2Converter::ToString(&object, F("Target")), "/Root/Folder/Cue");
    object.SetTarget(nullptr);
    EXPECT_EQ(Pelago2Converter::ToString(&object, F("Target")), "");
}

TEST_F(Pelago2ConverterTest, FieldWithoutSetterIsLeftAlone) {
    SampleObject object;
    EXPECT_TRUE(Pelago2Converter::Convert(&object, F("Derived"), "17"));
    EXPECT_EQ(object.GetDerived(), 0);
}

TEST_F(Pelago2ConverterTest, ClassInfoFormsThrowForUnknownNames) {
    SampleObject object;
    EXPECT_TRUE(Pelago2Converter::Convert(&object, *info_, "Count", "3"));
    EXPECT_EQ(Pelago2Converter::ToString(&object, *info_, "Count"), "3");
    try {
        Pelago2Converter::ToString(&object, *info_, "Missing");
        ADD_FAILURE();
    } catch (const char* text) {
        EXPECT_STREQ(text, "ClassTypeInfo::GetField: unknown Field!!!");
    }
}

TEST_F(Pelago2ConverterTest, DefaultValues) {
    SampleObject object;
    EXPECT_TRUE(Pelago2Converter::IsDefaultValue(&object, *info_, "Preset"));
    EXPECT_TRUE(Pelago2Converter::IsDefaultValue(&object, *info_, "Tint"));
    EXPECT_FALSE(Pelago2Converter::IsDefaultValue(&object, *info_, "Id"));  // uuids are always written
    EXPECT_TRUE(Pelago2Converter::IsDefaultValue(&object, *info_, "Stamp"));
    object.SetPreset("other");
    object.SetRatio(std::nanf(""));
    object.SetStamp(vyr_time(5));
    EXPECT_FALSE(Pelago2Converter::IsDefaultValue(&object, *info_, "Preset"));
    EXPECT_FALSE(Pelago2Converter::IsDefaultValue(&object, *info_, "Ratio"));  // NaN equals nothing
    EXPECT_FALSE(Pelago2Converter::IsDefaultValue(&object, *info_, "Stamp"));
    EXPECT_EQ(Pelago2Converter::DefaultValueToString(*info_, "Preset"), "preset");
    EXPECT_EQ(Pelago2Converter::DefaultValueToString(*info_, "Level"), "5");
    EXPECT_EQ(Pelago2Converter::DefaultValueToString(*info_, "Tint"), "");
    EXPECT_EQ(Pelago2Converter::DefaultValueToString(*info_, "Id"), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(Pelago2Converter::DefaultValueToString(*info_, "Target"), "");
    const ClassTypeInfo& base = GetClassTypeInfo(TypeKeyOf<Pelago2Object>());
    try {
        Pelago2Converter::IsDefaultValue(&object, base, "PelagoName");
        ADD_FAILURE();
    } catch (const char* text) {
        EXPECT_STREQ(text, "unknown Default Value Objet ");
    }
}

}  // namespace

namespace {

class Pelago2ConverterEntriesTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureSerializationTestClasses(); }
};

TEST_F(Pelago2ConverterEntriesTest, TextIntoVariantUsesTheFieldsType) {
    const ClassTypeInfo& info = GetClassTypeInfo(TypeKeyOf<SampleObject>());
    struct Case {
        const char* field;
        const char* in;
        const char* out;
        size_t index;
    };
    const Case cases[] = {
        {"Count", "12abc", "12", 2}, {"Small", "70000", "4464", 5}, {"Ratio", "0.25", "0.25", 11},
        {"Flag", "TRUE", "True", 1}, {"Mode", "Fast", "2", 2},      {"Ints", "", "", 3},
        {"Text", "x", "x", 18},      {"Gains", "", "", 0},          {"Steps", "{A=1}", "\"A\"=1", 14},
        {"Target", "/A/B", "", 0},   {"Id", "short", "", 0},
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        Pelago2Variant v = Pelago2Converter::Convert(info.GetField(c.field), c.in);
        EXPECT_EQ(v.ToString(), c.out) << c.field;
        EXPECT_EQ(v.index(), c.index) << c.field;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Pelago2Converter::Convert: uuid text size differentshort\n");
}

TEST_F(Pelago2ConverterEntriesTest, EntryListsReadWhatTheyWrite) {
    const ClassTypeInfo& info = GetClassTypeInfo(TypeKeyOf<SampleObject>());
    struct Case {
        const char* field;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Gains", "\"Vol\"=0.5,\"Pan\"=1", "\"Vol\"=0.5,\"Pan\"=1"},
        {"Gains", "{A=1}", "\"A\"=1"},
        {"Gains", "\"x,y\"=3", "\"x,y\"=3"},
        {"Gains", "=5", "\"\"=5"},
        {"Gains", "A=", "\"\"=0"},
        {"Gains", " { \"B\" = 2 } ,", "\"B\"=2"},
        {"Steps", "\"S\"=-1", "\"S\"=65535"},
        {"Switches", "\"On\"=TRUE,\"Off\"=1", "\"On\"=True,\"Off\"=False"},
    };
    for (const Case& c : cases) {
        SampleObject object;
        ASSERT_TRUE(Pelago2Converter::Convert(&object, info.GetField(c.field), c.in));
        EXPECT_EQ(Pelago2Converter::ToString(&object, info.GetField(c.field)), c.out) << c.in;
    }
    SampleObject object;
    object.SetGains({Pelago2FieldValue<float>("Keep", 2.0f)});
    Pelago2Converter::Convert(&object, info.GetField("Gains"), "");
    Pelago2Converter::Convert(&object, info.GetField("Gains"), " , ,");
    ASSERT_EQ(object.GetGains().size(), 1u);  // an empty result leaves the field as it was
    try {
        Pelago2Converter::Convert(&object, info.GetField("Steps"), "\"A\"=x");
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid stoul argument");
    }
}

TEST_F(Pelago2ConverterEntriesTest, EntryListsEqualTheDefaultOnlyWhenEmptyLikeIt) {
    const ClassTypeInfo& info = GetClassTypeInfo(TypeKeyOf<SampleObject>());
    SampleObject object;
    object.SetGains({Pelago2FieldValue<float>("G", 1.0f)});
    EXPECT_FALSE(Pelago2Converter::IsDefaultValue(&object, info, "Gains"));
    object.SetGains({});
    EXPECT_TRUE(Pelago2Converter::IsDefaultValue(&object, info, "Gains"));
}

}  // namespace

namespace {

// A list of named doubles has no text form: it is written as "", and reading "" back must not count
// as a failure (every saved file holds it), while other text cannot be read into it.
TEST(Pelago2ConverterNoTextFormTest, EmptyTextReadsBackAndOtherTextIsRefused) {
    using Scales = std::vector<Pelago2FieldValue<double>>;
    static Scales stored;
    stored.clear();
    const Field field(TypeKeyOf<Scales>(),
                      FieldGetter::FromFunction([](const Pelago2Object*) -> const void* { return &stored; }),
                      FieldSetter::FromFunction([](Pelago2Object*, const void* value) {
                          stored = *static_cast<const Scales*>(value);
                      }),
                      "Scales", true);
    SampleObject object;
    EXPECT_EQ(Pelago2Converter::ToString(&object, field), "");
    EXPECT_TRUE(Pelago2Converter::Convert(&object, field, ""));
    EXPECT_FALSE(Pelago2Converter::Convert(&object, field, "\"Tree\"=1.5"));
    EXPECT_TRUE(stored.empty());
}

}  // namespace
