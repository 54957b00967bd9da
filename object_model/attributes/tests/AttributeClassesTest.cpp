#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwMidiEventAssignAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/attributes/TwTriskGraphTypeAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {
namespace {

struct Child {};
struct Parent {};
struct OtherParent {};

TEST(TwTriskGraphTypeAttributeTest, ShortFormMapsTheUnitRange) {
    TwTriskGraphTypeAttribute graph("Pan - Volume", "Pan", VyrColor(255, 60, 179, 113));
    EXPECT_FLOAT_EQ(graph.Normalize(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(graph.Denormalize(0.25f), 0.25f);
    EXPECT_EQ(graph.GetDecimals(), 2);
    EXPECT_FLOAT_EQ(graph.GetStep(), 0.01f);
    EXPECT_FLOAT_EQ(graph.GetDefault(), 1.0f);
    EXPECT_EQ(graph.GetMask(), 31);
    EXPECT_EQ(graph.GetDefaultText(), QString("Pan - Volume"));
    EXPECT_EQ(graph.GetTypeKey(), TwTriskGraphTypeAttribute::StaticTypeKey());
    EXPECT_NE(graph.GetTypeKey(), Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey());
}

TEST(TwTriskGraphTypeAttributeTest, WideRangeAndUsability) {
    TwTriskGraphTypeAttribute pitch("Pitch", "", VyrColor(255, 0, 0, 255), 3600, -3600, 0, 10, 0);
    EXPECT_FLOAT_EQ(pitch.Normalize(0), 0.5f);
    EXPECT_FLOAT_EQ(pitch.Denormalize(1), 3600);
    EXPECT_FLOAT_EQ(pitch.Denormalize(0), -3600);
    TwTriskGraphTypeAttribute send("BusSend1", "BusSend", VyrColor(255, 255, 105, 180), 1, 0, 2, 0.01f, 1, 1,
                                   15);
    EXPECT_TRUE(send.IsUsableFor(4));
    EXPECT_TRUE(send.IsUsableFor(1 | 8));
    EXPECT_FALSE(send.IsUsableFor(16));
    TwTriskGraphTypeAttribute disabled("X", "", VyrColor(), 1, 0, 2, 0.01f, 1, 0, 31);
    EXPECT_FALSE(disabled.IsUsableFor(1));
}

TEST(TwMidiEventAssignAttributeTest, RangeFollowsStatusAndMode) {
    TwMidiEventAssignAttribute bend(1, 2, 5, TwMidiEventAssignAttribute::kPitchBend, 0, 0, 0);
    EXPECT_EQ(bend.GetEvents()[2].maximum, 16383);
    EXPECT_EQ(bend.GetEvents()[2].minimum, 0);
    EXPECT_EQ(bend.GetEvents()[0].status, TwMidiEventAssignAttribute::kControlChange);
    EXPECT_EQ(bend.GetEvents()[0].maximum, 127);
    EXPECT_EQ(bend.GetThird(), 0);

    TwMidiEventAssignAttribute modeTwo(1, 2, 5, 176, 7, 0, 2, 0);
    EXPECT_EQ(modeTwo.GetEvents()[2].maximum, 127);
    EXPECT_EQ(modeTwo.GetThird(), 2);

    TwMidiEventAssignAttribute modeZero(1, 2, 5, 224, 7, 0, 0, 0);
    EXPECT_EQ(modeZero.GetEvents()[2].maximum, 0);

    TwMidiEventAssignAttribute full(1, 2, 0, 176, 1, 0, 0, 224, 0, 0, 0, 192, 3, 0, 6);
    EXPECT_EQ(full.GetEvents()[1].maximum, 16383);
    EXPECT_EQ(full.GetEvents()[2].status, 192);
    EXPECT_EQ(full.GetMask(), 6);
}

TEST(TwMidiEventAssignAttributeTest, ExclusionByMask) {
    struct Case {
        int32_t mask;
        int32_t kind;
        bool excluded;
    };
    const Case cases[] = {{0, 8, false}, {6, 0, false}, {6, 2, false},
                          {6, 6, false}, {6, 1, true},  {6, 10, true}};
    for (const Case& c : cases) {
        TwMidiEventAssignAttribute attribute(0, 0, 0, 176, 0, 0, c.mask);
        EXPECT_EQ(attribute.IsExcluded(c.kind), c.excluded) << "mask " << c.mask << " kind " << c.kind;
    }
}

TEST(TwPreviewUpdateAttributeTest, ModeBitsQuery) {
    struct Case {
        int32_t mode;
        int32_t bits;
        bool has;
    };
    const Case cases[] = {{0, 8, true},     {136, 0, true},  {136, 8, true},  {136, 128, true},
                          {136, 136, true}, {136, 1, false}, {136, 9, false}, {2048, 2048, true}};
    for (const Case& c : cases) {
        TwPreviewUpdateObjectParameChangeProcessingAttribute attribute(c.mode);
        EXPECT_EQ(attribute.HasBits(c.bits), c.has) << "mode " << c.mode << " bits " << c.bits;
    }
}

TEST(TwPreviewUpdateAttributeTest, EachEventHasItsOwnKey) {
    TwPreviewUpdateObjectCreateProcessingAttribute create(1);
    TwPreviewUpdateObjectDeleteProcessingAttribute erase(1);
    TwPreviewUpdateObjectMoveProcessingAttribute move(1);
    TwPreviewUpdateObjectParameChangeProcessingAttribute change(1, {"QgnLimitSize"});
    const Attribute* all[] = {&create, &erase, &move, &change};
    for (const Attribute* a : all) {
        EXPECT_NE(a->GetTypeKey(), TwPreviewUpdateAttribute::StaticTypeKey());
        for (const Attribute* b : all) {
            EXPECT_EQ(a == b, a->GetTypeKey() == b->GetTypeKey());
        }
    }
    EXPECT_EQ(change.GetFieldKeys().size(), 1u);
}

TEST(TwCreateAttributeTest, OfferedForComponentKinds) {
    struct Case {
        int32_t mask;
        int32_t kind;
        bool offered;
    };
    const Case cases[] = {{1, 0, false}, {1, 4, true},  {6, 1, true},   {6, 2, true},   {6, 6, true},
                          {6, 8, false}, {0, 2, false}, {64, 64, true}, {64, 65, false}};
    for (const Case& c : cases) {
        std::unique_ptr<TwCreateAttribute> entry(
            TwCreateAttribute::Plain(TypeKeyOf<Child>(), "New", c.mask, true, true));
        EXPECT_EQ(entry->IsOfferedFor(c.kind), c.offered) << "mask " << c.mask << " kind " << c.kind;
    }
}

TEST(TwCreateAttributeTest, FormsFillTheirDefaults) {
    std::unique_ptr<TwCreateAttribute> limited(
        TwCreateAttribute::Limited(TypeKeyOf<Child>(), "Child", 1, 1, true, true));
    EXPECT_EQ(limited->GetParameterKind(), -1);
    EXPECT_TRUE(limited->IsEnabledWithCount(0));
    EXPECT_FALSE(limited->IsEnabledWithCount(1));
    EXPECT_TRUE(limited->AllowsParent(TypeKeyOf<OtherParent>()));
    EXPECT_EQ(limited->GetCounter(), 1);
    EXPECT_EQ(limited->GetChildClass(), TypeKeyOf<Child>());
    EXPECT_EQ(limited->GetDefaultText(), QString("Child"));

    std::unique_ptr<TwCreateAttribute> param(TwCreateAttribute::ParameterInParents(
        TypeKeyOf<Child>(), "Param", 7, 2, {TypeKeyOf<Parent>()}, true, false));
    EXPECT_EQ(param->GetParameterKind(), 7);
    EXPECT_EQ(param->GetMaximumCount(), -1);
    EXPECT_TRUE(param->IsEnabledWithCount(1000));
    EXPECT_TRUE(param->AllowsParent(TypeKeyOf<Parent>()));
    EXPECT_FALSE(param->AllowsParent(TypeKeyOf<OtherParent>()));
    EXPECT_FALSE(param->IsVisible());

    std::unique_ptr<TwCreateAttribute> feature(
        TwCreateAttribute::WithSecondTextFeature(TypeKeyOf<Child>(), "Fx", "second", "Klq", 64, {}));
    EXPECT_EQ(feature->GetFeatureName(), "Klq");
    EXPECT_EQ(feature->GetSecondText(), "second");
    EXPECT_TRUE(feature->GetReservedText1().empty());
    EXPECT_TRUE(feature->IsEnabled());

    std::unique_ptr<TwCreateAttribute> disabled(
        TwCreateAttribute::ParameterLimited(TypeKeyOf<Child>(), "Off", 3, 1, 2, false, true));
    EXPECT_FALSE(disabled->IsEnabledWithCount(0));
}

TEST(TwFieldEditorAttributeTest, ConstructorFormsFixTheirMembers) {
    TwFieldEditorAttribute numeric("{0} %", true, 100, 0, 0.5, 2, false);
    EXPECT_EQ(numeric.GetEditType(), TwFieldEditorAttribute::EditType::Numeric);
    EXPECT_TRUE(numeric.HasRange());
    EXPECT_FALSE(numeric.HasSlider());
    EXPECT_EQ(numeric.GetSliderMaximum(), 0);

    TwFieldEditorAttribute slider("", false, 10, 0.1, 0.01, 2, 10, 0.1, 1, true);
    EXPECT_TRUE(slider.HasSlider());
    EXPECT_TRUE(slider.IsReadOnly());
    EXPECT_FALSE(slider.IsMultiEdit());
    EXPECT_EQ(slider.GetFurtherDouble(), 1);

    TwFieldEditorAttribute choice(TwFieldEditorAttribute::EditType::Enumeration, "", true, false);
    EXPECT_FALSE(choice.HasRange());
    EXPECT_EQ(choice.GetMaximum(), 0);

    TwFieldEditorAttribute texts(TwFieldEditorAttribute::EditType::TwoTextBool, "Yes", "No", true, false);
    EXPECT_EQ(texts.GetTrueText(), "Yes");
    EXPECT_EQ(texts.GetFalseText(), "No");

    std::unique_ptr<TwFieldEditorAttribute> volume(TwFieldEditorAttribute::MakeVolume(5, 0, 0.01, 5, 1, 0));
    EXPECT_EQ(volume->GetEditType(), TwFieldEditorAttribute::EditType::Volume);
    EXPECT_TRUE(volume->IsMultiEdit());
    EXPECT_TRUE(volume->HasRange());
    EXPECT_TRUE(volume->HasSlider());
    EXPECT_FALSE(volume->IsReadOnly());
    EXPECT_EQ(volume->GetSliderMaximum(), 1);
}

TEST(TwFieldEditorAttributeTest, IntegerLimitsAreClamped) {
    TwFieldEditorAttribute keyCode("", true, 18446744073709551616.0, 0, 1, 0, false);
    EXPECT_EQ(keyCode.GetMaximumAsUInt64(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(keyCode.GetMaximumAsInt64(), std::numeric_limits<int64_t>::max());
    TwFieldEditorAttribute int32("", true, 2147483646, -2147483648.0, 1, 0, false);
    EXPECT_EQ(int32.GetMaximumAsUInt64(), 2147483646u);
    EXPECT_EQ(int32.GetMinimumAsInt64(), -2147483648LL);
    EXPECT_EQ(int32.GetMaximumAsInt64(), 2147483646);
    TwFieldEditorAttribute negative("", true, -5, -1e30, 1, 0, false);
    EXPECT_EQ(negative.GetMaximumAsUInt64(), 0u);
    EXPECT_EQ(negative.GetMinimumAsInt64(), std::numeric_limits<int64_t>::min());
    TwFieldEditorAttribute nan("", true, std::nan(""), std::nan(""), 1, 0, false);
    EXPECT_EQ(nan.GetMaximumAsUInt64(), 0u);
    EXPECT_EQ(nan.GetMinimumAsInt64(), 0);
}

TEST(TwObjectDisplayAttributeTest, AttributePartLeadsBackToTheWholeObject) {
    auto* display = new TwObjectDisplayAttribute(42, 100, "Cue", "");
    Attribute* asAttribute = display;
    // The Attribute part lies behind the QObject part: the pointers differ, the step back restores it.
    EXPECT_NE(static_cast<void*>(asAttribute), static_cast<void*>(display));
    const TwObjectDisplayAttribute* back = TwObjectDisplayAttribute::FromAttribute(asAttribute);
    EXPECT_EQ(back, display);
    EXPECT_EQ(back->GetOrder(), 42);
    EXPECT_EQ(back->GetDisplayName(), QString("Cue"));
    delete asAttribute;  // the registry deletes through the Attribute part

    TwObjectDisplayAttribute empty;
    EXPECT_EQ(empty.GetOrder(), -1);
    EXPECT_EQ(empty.GetSecondValue(), 10);
}

TEST(TwEnumDisplayAttributeTest, ModeDecidesListing) {
    EXPECT_FALSE(TwEnumDisplayAttribute(0).IsListed());
    EXPECT_TRUE(TwEnumDisplayAttribute(1).IsListed());
    EXPECT_FALSE(TwEnumDisplayAttribute().IsListed());
    TwEnumDisplayAttribute withValues(1, {3, 4});
    EXPECT_EQ(withValues.GetValues(), (std::vector<int32_t>{3, 4}));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
