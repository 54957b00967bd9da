#include "object_framework/values/Pelago2Variant.h"

#include <gtest/gtest.h>

#include <limits>
#include <new>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/tests/AllocationControl.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

class VariantTestObject : public Pelago2Object {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<VariantTestObject>(); }
};
class UnregisteredObject : public Pelago2Object {};
enum class VariantTestEnum : int32_t { A = 1, B = 2 };

void RegisterTestClass() {
    RegisterClassTypeInfo(TypeKeyOf<VariantTestObject>(), "Test.VariantTestObject", {}, {}, {}, false);
}

TEST(Pelago2Variant, DefaultIsEmpty) {
    Pelago2Variant v;
    EXPECT_EQ(v.index(), 0);
    EXPECT_FALSE(v.valueless_by_exception());
    EXPECT_EQ(v.ToString(), "");
    EXPECT_NE(v.Data(), nullptr);
}

TEST(Pelago2Variant, EachConstructorSelectsItsAlternativeAndText) {
    static const char kText[] = "chars";
    VariantTestObject object;
    vyr_uuid id;
    id.data1 = 0x01020304;
    struct Case {
        Pelago2Variant variant;
        int index;
        std::string text;
    };
    const Case cases[] = {
        {Pelago2Variant(true), 1, "True"},
        {Pelago2Variant(false), 1, "False"},
        {Pelago2Variant(-7), 2, "-7"},
        {Pelago2Variant(std::vector<int>{1, -2, 3}), 3, "1,-2,3"},
        {Pelago2Variant(std::vector<int>{}), 3, ""},
        {Pelago2Variant(4294967295u), 4, "4294967295"},
        {Pelago2Variant(short{-1}), 5, "-1"},
        {Pelago2Variant(static_cast<unsigned short>(65535)), 6, "65535"},
        {Pelago2Variant(static_cast<vyr_long>(-2147483647 - 1)), 7, "-2147483648"},
        {Pelago2Variant(static_cast<vyr_ulong>(4294967295u)), 8, "4294967295"},
        {Pelago2Variant(std::numeric_limits<int64_t>::min()), 9, "-9223372036854775808"},
        {Pelago2Variant(std::numeric_limits<uint64_t>::max()), 10, "18446744073709551615"},
        {Pelago2Variant(0.1f), 11, "0.1"},
        {Pelago2Variant(1e20f), 11, "1e+20"},
        {Pelago2Variant(std::vector<float>{0.5f, 0.1f, 1e20f}), 12, "0.5,0.1,1e+20"},
        {Pelago2Variant(std::vector<Pelago2FieldValue<float>>{{"Gain", 0.5f}, {"Q", 2.0f}}), 13,
         "\"Gain\"=0.5,\"Q\"=2"},
        {Pelago2Variant(std::vector<Pelago2FieldValue<unsigned short>>{{"Band", 65535}}), 14,
         "\"Band\"=65535"},
        {Pelago2Variant(1.0 / 3.0), 15, "0.333333333333333"},
        {Pelago2Variant(1.0), 15, "1"},
        {Pelago2Variant(1.5L), 16, "1.500000"},
        {Pelago2Variant(kText), 17, "chars"},
        {Pelago2Variant(static_cast<const char*>(nullptr)), 17, ""},
        {Pelago2Variant(std::string("text, as is")), 18, "text, as is"},
        {Pelago2Variant(std::vector<std::string>{"a", " b", ""}), 19, "a, b,"},
        {Pelago2Variant(std::vector<unsigned char>{1, 2}), 20, ""},
        {Pelago2Variant(std::vector<Pelago2FieldValue<bool>>{{"On", true}}), 21, "\"On\"=True"},
        {Pelago2Variant(std::vector<Pelago2FieldValue<bool>>{}), 21, ""},
        {Pelago2Variant(vyr_time()), 22, ""},
        {Pelago2Variant(VyrColor(255, 255, 0, 0)), 23, "Red"},
        {Pelago2Variant(VyrColor(128, 1, 2, 3)), 23, "128, 1, 2, 3"},
        {Pelago2Variant(id), 24, "01020304-0000-0000-0000-000000000000"},
        {Pelago2Variant(static_cast<Pelago2Object*>(nullptr)), 25, ""},
        {Pelago2Variant(&object), 25, ""},  // a derived object pointer is a reference, not untyped
        {Pelago2Variant(static_cast<const void*>(&object)), 26, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.variant.index(), c.index) << c.text;
        EXPECT_EQ(c.variant.ToString(), c.text) << "alternative " << c.index;
    }
}

TEST(Pelago2Variant, ObjectReferencePrintsThePath) {
    auto* root = new Pelago2Object();
    root->SetName("Root");
    auto* child = new VariantTestObject();
    child->SetName("Voice");
    Pelago2Object::AppendChildLink(root, child);
    EXPECT_EQ(Pelago2Variant(child).ToString(), child->GetPath());
    EXPECT_NE(child->GetPath().find("Root/Voice"), std::string::npos);
    EXPECT_EQ(Pelago2Variant(static_cast<Pelago2Object*>(child)).index(), Pelago2Variant::kObject);
    root->DeleteWithChildren();
}

TEST(Pelago2Variant, TimeTextComesFromTheTimeType) {
    const vyr_time time(1551949503);
    EXPECT_EQ(Pelago2Variant(time).ToString(), time.ToString());
    EXPECT_FALSE(Pelago2Variant(time).ToString().empty());
}

TEST(Pelago2Variant, TypedConstructionFollowsTheKeyRules) {
    RegisterTestClass();
    VariantTestObject object;
    Pelago2Object* objectPointer = &object;
    VariantTestObject* typedPointer = &object;
    const VariantTestEnum enumValue = VariantTestEnum::B;
    const int64_t i64 = -5;
    const uint64_t u64 = 5;
    const std::vector<Pelago2FieldValue<double>> doubles{{"x", 1.0}};
    const std::vector<VariantTestObject*> objects{&object};
    const VyrColor color(1, 2, 3, 4);
    const std::string text = "abc";
    const long double ld = 2.5L + 1e-30L;  // only a real long double read gives 2.5
    const vyr_long l32 = static_cast<vyr_long>(-3);

    struct Case {
        const char* what;
        const TypeKey& key;
        const void* value;
        int index;
    };
    const Case cases[] = {
        {"enum", TypeKeyOf<VariantTestEnum>(), &enumValue, Pelago2Variant::kInt},
        {"int64", TypeKey::Int64(), &i64, Pelago2Variant::kInt64},
        {"uint64", TypeKey::UInt64(), &u64, Pelago2Variant::kUInt64},
        {"32-bit long", TypeKey::Long(), &l32, Pelago2Variant::kLong},
        {"long double", TypeKey::LongDouble(), &ld, Pelago2Variant::kLongDouble},
        {"double entries", TypeKeyOf<std::vector<Pelago2FieldValue<double>>>(), &doubles,
         Pelago2Variant::kEmpty},
        {"object list", TypeKeyOf<std::vector<VariantTestObject*>>(), &objects, Pelago2Variant::kEmpty},
        {"colour", VyrColor::StaticTypeKey(), &color, Pelago2Variant::kColor},
        {"string", TypeKey::String(), &text, Pelago2Variant::kString},
        {"root class, null", Pelago2Object::StaticTypeKey(), nullptr, Pelago2Variant::kPointer},
        {"root class", Pelago2Object::StaticTypeKey(), &objectPointer, Pelago2Variant::kObject},
        {"registered pointer", TypeKeyOf<VariantTestObject*>(), &typedPointer, Pelago2Variant::kObject},
        {"registered class", TypeKeyOf<VariantTestObject>(), &objectPointer, Pelago2Variant::kObject},
        {"unregistered pointer", TypeKeyOf<UnregisteredObject*>(), &typedPointer, Pelago2Variant::kEmpty},
        {"unknown", TypeKey::Unknown(), &i64, Pelago2Variant::kEmpty},
        {"null value", TypeKey::Int(), nullptr, Pelago2Variant::kEmpty},
    };
    for (const Case& c : cases) {
        const Pelago2Variant v(c.key, c.value);
        EXPECT_EQ(v.index(), c.index) << c.what;
        if (c.value != nullptr) {
            EXPECT_EQ(Pelago2Variant::AlternativeOf(c.key), c.index) << c.what;
        }
    }
    EXPECT_EQ(Pelago2Variant::AlternativeOf(Pelago2Object::StaticTypeKey()), Pelago2Variant::kObject);

    EXPECT_EQ(Pelago2VariantCast<int>(Pelago2Variant(TypeKeyOf<VariantTestEnum>(), &enumValue)), 2);
    EXPECT_EQ(Pelago2VariantCast<int64_t>(Pelago2Variant(TypeKey::Int64(), &i64)), -5);
    EXPECT_EQ(Pelago2VariantCast<double>(Pelago2Variant(TypeKey::LongDouble(), &ld)), 2.5);
    EXPECT_EQ(Pelago2VariantCast<VyrColor>(Pelago2Variant(VyrColor::StaticTypeKey(), &color)), color);
    EXPECT_EQ(
        Pelago2VariantCast<Pelago2Object*>(Pelago2Variant(TypeKeyOf<VariantTestObject*>(), &typedPointer)),
        &object);
    EXPECT_EQ(
        *static_cast<const void* const*>(Pelago2Variant(Pelago2Object::StaticTypeKey(), nullptr).Data()),
        nullptr);

    // The variant owns a copy: changing the source afterwards does not reach it.
    std::string source = "before";
    const Pelago2Variant copied(TypeKey::String(), &source);
    source = "after";
    EXPECT_EQ(copied.ToString(), "before");
}

TEST(Pelago2Variant, DataPointsAtTheHeldValue) {
    Pelago2Variant v(std::string("abc"));
    static_cast<std::string*>(v.Data())->append("d");
    EXPECT_EQ(v.ToString(), "abcd");
    const Pelago2Variant number(42);
    EXPECT_EQ(*static_cast<const int*>(number.Data()), 42);
}

TEST(Pelago2Variant, CopyMoveAndAssignment) {
    Pelago2Variant a(std::string("first"));
    Pelago2Variant b(a);
    EXPECT_EQ(b.ToString(), "first");
    static_cast<std::string*>(b.Data())->assign("changed");
    EXPECT_EQ(a.ToString(), "first");  // copies do not share

    Pelago2Variant moved(std::move(a));
    EXPECT_EQ(moved.ToString(), "first");
    EXPECT_EQ(a.index(), Pelago2Variant::kString);  // keeps its alternative with a moved-from value
    EXPECT_EQ(a.ToString(), "");

    Pelago2Variant c(5);
    c = moved;  // another alternative
    EXPECT_EQ(c.index(), Pelago2Variant::kString);
    EXPECT_EQ(c.ToString(), "first");
    c = Pelago2Variant(std::vector<int>{1, 2});
    EXPECT_EQ(c.ToString(), "1,2");
    c = Pelago2Variant(std::vector<int>{3});  // same alternative, in place
    EXPECT_EQ(c.ToString(), "3");
    const Pelago2Variant& self = c;
    c = self;
    EXPECT_EQ(c.ToString(), "3");
    c = Pelago2Variant();
    EXPECT_EQ(c.index(), 0);
    EXPECT_TRUE(c == Pelago2Variant());
}

TEST(Pelago2Variant, AllocationFailureWhileChangingAlternativeLeavesItValueless) {
    Pelago2Variant target(5);
    const Pelago2Variant list(std::vector<int>{1, 2, 3});
    {
        FailingAllocation fail(0);
        EXPECT_THROW(target = list, std::bad_alloc);
    }
    EXPECT_TRUE(target.valueless_by_exception());
    EXPECT_EQ(target.index(), 0);
    EXPECT_EQ(target.ToString(), "");
    EXPECT_THROW(target.Data(), std::bad_variant_access);
    EXPECT_THROW(Pelago2VariantCast<int>(target), std::bad_variant_access);
    EXPECT_THROW(Pelago2VariantCast<std::vector<int>>(target), std::bad_variant_access);
    EXPECT_THROW((void)(target == list), std::bad_variant_access);
    EXPECT_THROW((void)(list != target), std::bad_variant_access);
    EXPECT_THROW((void)(target == target), std::bad_variant_access);

    // Copies of a valueless variant are valueless; a new value ends the state.
    const Pelago2Variant copy(target);
    EXPECT_TRUE(copy.valueless_by_exception());
    target = list;
    EXPECT_FALSE(target.valueless_by_exception());
    EXPECT_EQ(target.ToString(), "1,2,3");
}

TEST(Pelago2Variant, FailedTypedConstructionPropagates) {
    const std::vector<std::string> strings{"a long enough string to need the heap", "b"};
    FailingAllocation fail(0);
    EXPECT_THROW(Pelago2Variant(TypeKey::StringList(), &strings), std::bad_alloc);
}

TEST(Pelago2Variant, ScalarOperationsDoNotAllocate) {
    RegisterTestClass();
    VariantTestObject object;
    VariantTestObject* pointer = &object;
    const double d = 2.0;
    const VyrColor color(1, 2, 3);
    const Pelago2Variant left(7);
    const Pelago2Variant right(7.0);
    Pelago2Variant assigned;
    const size_t before = AllocationCount();
    const Pelago2Variant fromKey(TypeKey::Double(), &d);
    const Pelago2Variant fromColor(VyrColor::StaticTypeKey(), &color);
    const Pelago2Variant fromPointer(TypeKeyOf<VariantTestObject*>(), &pointer);
    const bool equal = left == right;
    const int cast = Pelago2VariantCast<int>(fromKey);
    const int alternative = Pelago2Variant::AlternativeOf(TypeKeyOf<VariantTestObject*>());
    assigned = fromColor;
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_TRUE(equal);
    EXPECT_EQ(cast, 2);
    EXPECT_EQ(alternative, Pelago2Variant::kObject);
    EXPECT_EQ(fromPointer.index(), Pelago2Variant::kObject);
}

}  // namespace
