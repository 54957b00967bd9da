#include "object_framework/reflection/Field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "object_framework/messages/ReflectionMessages.h"
#include "object_framework/reflection/MetaInfo.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

class Gadget : public Pelago2Object {
public:
    const float& GetGain() const { return gain_; }
    void SetGain(const float& gain) { gain_ = gain; }
    const int& GetCount() const { return count_; }
    bool SetCount(int count) {  // a setter's result is ignored by the field
        count_ = count;
        return true;
    }
    const std::string& GetLabel() const noexcept { return label_; }
    void SetLabel(std::string label) noexcept { label_ = std::move(label); }

private:
    float gain_ = 0.5f;
    int count_ = 3;
    std::string label_ = "start";
};

// An interface in the model's style: not a Pelago2Object, and placed after the object base, so it sits
// at a non-zero offset inside the objects that implement it.
class IColored {
public:
    virtual ~IColored() = default;
    const std::uint32_t& GetColor() const { return color_; }
    void SetColor(std::uint32_t color) { color_ = color; }

private:
    std::uint32_t color_ = 0x11223344u;
};

class ColoredGadget : public Gadget, public IColored {
public:
    const double& GetWeight() const { return weight_; }
    void SetWeight(double weight) { weight_ = weight; }

private:
    double weight_ = 1.25;
};

// Pelago2Object itself as a second base: the object's address differs from the class's address.
class Padding {
public:
    virtual ~Padding() = default;
    std::int64_t padding[3] = {7, 7, 7};
};
class ShiftedObject : public Padding, public Pelago2Object {
public:
    const std::int64_t& GetTicks() const { return ticks_; }
    void SetTicks(std::int64_t ticks) { ticks_ = ticks; }

private:
    std::int64_t ticks_ = 42;
};

class NoteAttribute : public Attribute {
public:
    explicit NoteAttribute(int id) : id(id) {}
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<NoteAttribute>(); }
    int id;
};
class SpecialNoteAttribute : public NoteAttribute {
public:
    using NoteAttribute::NoteAttribute;
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<SpecialNoteAttribute>(); }
};

TEST(FieldTest, ReadsAndWritesThroughTheMemberFunctions) {
    const Field gain = make_accessor_field<&Gadget::GetGain, &Gadget::SetGain>("Gain", true, true, {});
    Gadget gadget;
    Pelago2Object* object = &gadget;
    EXPECT_EQ(gain.GetType(), TypeKey::Float());
    EXPECT_EQ(gain.GetName(), "Gain");
    EXPECT_TRUE(gain.IsPersistent());
    EXPECT_TRUE(gain.IsOmitIfDefault());
    EXPECT_EQ(gain.GetValue(object, TypeKey::Float()), &gadget.GetGain());  // no copy: the stored value
    const float value = 2.0f;
    gain.SetValue(object, &value, gain.GetType());
    EXPECT_EQ(gadget.GetGain(), 2.0f);
    EXPECT_EQ(gain.GetValueAs<float>(object), 2.0f);
}

TEST(FieldTest, SetterResultIsIgnoredAndByValueSettersWork) {
    const Field count = make_accessor_field<&Gadget::GetCount, &Gadget::SetCount>("Count", false, {});
    const Field label = make_accessor_field<&Gadget::GetLabel, &Gadget::SetLabel>("Label", true, {});
    Gadget gadget;
    count.SetValueAs<int>(&gadget, 9);
    label.SetValueAs<std::string>(&gadget, "renamed");
    EXPECT_EQ(gadget.GetCount(), 9);
    EXPECT_EQ(gadget.GetLabel(), "renamed");
    EXPECT_FALSE(count.IsOmitIfDefault());
    EXPECT_EQ(label.GetType(), TypeKey::String());
}

TEST(FieldTest, InterfaceFieldReachesTheInterfaceAtItsOffset) {
    ColoredGadget gadget;
    Pelago2Object* object = &gadget;
    const auto* asInterface = static_cast<const IColored*>(&gadget);
    ASSERT_NE(static_cast<const void*>(asInterface), static_cast<const void*>(object));

    const Field color = make_accessor_field<&IColored::GetColor, &IColored::SetColor>("Color", true, {});
    EXPECT_EQ(color.GetValue(object, TypeKey::UInt()), &asInterface->GetColor());
    color.SetValueAs<std::uint32_t>(object, 0xAABBCCDDu);
    EXPECT_EQ(gadget.GetColor(), 0xAABBCCDDu);
    // The neighbouring members are untouched: the write went to the interface's own member.
    EXPECT_EQ(gadget.GetGain(), 0.5f);
    EXPECT_EQ(gadget.GetWeight(), 1.25);

    const Field weight =
        make_accessor_field<&ColoredGadget::GetWeight, &ColoredGadget::SetWeight>("W", true, {});
    weight.SetValueAs<double>(object, 8.5);
    EXPECT_EQ(gadget.GetWeight(), 8.5);
    EXPECT_EQ(gadget.GetColor(), 0xAABBCCDDu);
}

TEST(FieldTest, InterfaceFieldOnAnObjectWithoutTheInterfaceThrows) {
    const Field color = make_accessor_field<&IColored::GetColor, &IColored::SetColor>("Color", true, {});
    Gadget plain;
    try {
        color.GetValue(&plain, TypeKey::UInt());
        FAIL() << "expected a throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, ReflectionMessages::kFieldObjectOfOtherClass);
    }
    EXPECT_EQ(plain.GetCount(), 3);
}

TEST(FieldTest, ObjectBaseAtNonZeroOffsetIsAdjusted) {
    ShiftedObject shifted;
    Pelago2Object* object = &shifted;
    ASSERT_NE(static_cast<void*>(object), static_cast<void*>(&shifted));
    const Field ticks =
        make_accessor_field<&ShiftedObject::GetTicks, &ShiftedObject::SetTicks>("Ticks", true, {});
    EXPECT_EQ(ticks.GetValueAs<std::int64_t>(object), 42);
    ticks.SetValueAs<std::int64_t>(object, -5);
    EXPECT_EQ(shifted.GetTicks(), -5);
    EXPECT_EQ(shifted.padding[2], 7);
}

TEST(FieldTest, RunTimeBuilderMatchesTheTemplateForm) {
    const Field gain = make_accessor_field("Gain", &Gadget::GetGain, &Gadget::SetGain, true, false, {});
    Gadget gadget;
    gain.SetValueAs<float>(&gadget, -1.0f);
    EXPECT_EQ(gadget.GetGain(), -1.0f);
    EXPECT_EQ(gain.GetType(), TypeKey::Float());
}

TEST(FieldTest, GetterOnlyFieldIsReadOnlyAndNotPersistent) {
    const Field gain = make_accessor_field_getter<&Gadget::GetGain>("Gain");
    Gadget gadget;
    EXPECT_TRUE(gain.HasGetter());
    EXPECT_FALSE(gain.HasSetter());
    EXPECT_FALSE(gain.IsPersistent());
    EXPECT_EQ(gain.GetValueAs<float>(&gadget), 0.5f);
    const float value = 1.0f;
    try {
        gain.SetValue(&gadget, &value, TypeKey::Float());
        FAIL() << "expected a throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ERROR! Filed setter is undefined");
    }
    EXPECT_EQ(gadget.GetGain(), 0.5f);
}

struct ErrorCase {
    const char* label;
    bool useEmptyField;
    bool write;
    const TypeKey& expected;
    const char* text;
};

class FieldErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FieldErrorTest, ThrowsTheExactTextAndChangesNothing) {
    const ErrorCase& c = GetParam();
    const Field count = make_accessor_field<&Gadget::GetCount, &Gadget::SetCount>("Count", true, {});
    const Field& field = c.useEmptyField ? EmptyField() : count;
    Gadget gadget;
    const unsigned int value = 77;
    try {
        if (c.write) {
            field.SetValue(&gadget, &value, c.expected);
        } else {
            field.GetValue(&gadget, c.expected);
        }
        FAIL() << c.label << ": expected a throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, c.text) << c.label;
    }
    EXPECT_EQ(gadget.GetCount(), 3) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FieldErrorTest,
    ::testing::Values(
        // The getter test comes before the type test.
        ErrorCase{"empty_field_read__wrong_key", true, false, TypeKey::Double(),
                  "ERROR! Filed getter is undefined"},
        ErrorCase{"empty_field_write", true, true, TypeKey::Unknown(), "ERROR! Filed setter is undefined"},
        // int and unsigned int are different types even though the value would convert.
        ErrorCase{"int_read_as_unsigned", false, false, TypeKey::UInt(), "type error"},
        ErrorCase{"int_written_as_unsigned", false, true, TypeKey::UInt(), "type error"},
        ErrorCase{"int_read_as_32_bit_long", false, false, TypeKey::Long(), "type error"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.label); });

TEST(FieldTest, EmptyFieldHasNothing) {
    const Field empty;
    EXPECT_EQ(empty.GetType(), TypeKey::Unknown());
    EXPECT_FALSE(empty.HasGetter());
    EXPECT_FALSE(empty.HasSetter());
    EXPECT_TRUE(empty.GetName().empty());
    EXPECT_FALSE(empty.IsPersistent());
    EXPECT_FALSE(empty.IsOmitIfDefault());
    EXPECT_TRUE(empty.GetAttributes().empty());
}

TEST(FieldTest, PlainFunctionAccessors) {
    const Field field(TypeKey::Int(), FieldGetter::FromFunction([](const Pelago2Object* o) -> const void* {
                          return &static_cast<const Gadget*>(o)->GetCount();
                      }),
                      FieldSetter::FromFunction([](Pelago2Object* o, const void* v) {
                          static_cast<Gadget*>(o)->SetCount(*static_cast<const int*>(v) * 2);
                      }),
                      "Doubled", false);
    Gadget gadget;
    field.SetValueAs<int>(&gadget, 4);
    EXPECT_EQ(field.GetValueAs<int>(&gadget), 8);
    EXPECT_FALSE(
        Field(TypeKey::Int(), FieldGetter::FromFunction(nullptr), FieldSetter(), "x", true).HasGetter());
}

TEST(FieldTest, AttributeLookUpMatchesTheExactClassInListOrder) {
    auto* first = new NoteAttribute(1);
    auto* special = new SpecialNoteAttribute(2);
    auto* second = new NoteAttribute(3);
    Field field =
        make_accessor_field<&Gadget::GetGain, &Gadget::SetGain>("Gain", true, {special, first, second});
    EXPECT_EQ(field.GetAttribute(TypeKeyOf<NoteAttribute>()), first);
    EXPECT_EQ(field.GetAttribute(TypeKeyOf<SpecialNoteAttribute>()), special);
    EXPECT_EQ(field.GetAttribute(TypeKeyOf<Attribute>()), nullptr);

    std::vector<Attribute*> notes;
    field.AppendAttributes(notes, TypeKeyOf<NoteAttribute>());
    EXPECT_EQ(notes, (std::vector<Attribute*>{first, second}));
    std::vector<Attribute*> all = {nullptr};
    field.AppendAttributes(all);
    EXPECT_EQ(all, (std::vector<Attribute*>{nullptr, special, first, second}));

    {
        // A copy shares the attributes and leaves them alive when it goes.
        const Field copy = field;
        EXPECT_EQ(copy.GetAttribute(TypeKeyOf<NoteAttribute>()), first);
    }
    EXPECT_EQ(static_cast<NoteAttribute*>(field.GetAttribute(TypeKeyOf<NoteAttribute>()))->id, 1);
    field.DeleteAttributes();
    EXPECT_TRUE(field.GetAttributes().empty());
    EXPECT_EQ(field.GetAttribute(TypeKeyOf<NoteAttribute>()), nullptr);
}

TEST(FieldTest, BaseAttributeReportsTheAttributeKey) {
    Attribute plain;
    EXPECT_EQ(plain.GetTypeKey(), TypeKeyOf<Attribute>());
    EXPECT_TRUE(plain.GetTypeKey().IsClass());
    const SpecialNoteAttribute special(0);
    EXPECT_NE(special.GetTypeKey(), TypeKeyOf<NoteAttribute>());
}

}  // namespace
