#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

constexpr uint64_t kMaxU64 = std::numeric_limits<uint64_t>::max();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class T>
std::string CastError(const Pelago2Variant& v) {
    try {
        Pelago2VariantCast<T>(v);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(Pelago2VariantCast, NumbersConvertAmongThemselves) {
    EXPECT_EQ(Pelago2VariantCast<int>(Pelago2Variant(3.9)), 3);
    EXPECT_EQ(Pelago2VariantCast<int>(Pelago2Variant(-3.9)), -3);
    EXPECT_EQ(Pelago2VariantCast<int>(Pelago2Variant(-3.9f)), -3);
    EXPECT_EQ(Pelago2VariantCast<int>(Pelago2Variant(uint64_t{4294967301})), 5);
    EXPECT_EQ(Pelago2VariantCast<int>(Pelago2Variant(true)), 1);
    EXPECT_EQ(Pelago2VariantCast<unsigned short>(Pelago2Variant(70000)), 4464);
    EXPECT_EQ(Pelago2VariantCast<short>(Pelago2Variant(70000)), 4464);
    EXPECT_EQ(Pelago2VariantCast<short>(Pelago2Variant(40000)), -25536);
    EXPECT_EQ(Pelago2VariantCast<uint64_t>(Pelago2Variant(-1)), kMaxU64);
    EXPECT_EQ(Pelago2VariantCast<uint64_t>(Pelago2Variant(short{-1})), kMaxU64);
    EXPECT_EQ(Pelago2VariantCast<uint64_t>(Pelago2Variant(static_cast<vyr_long>(-1))), kMaxU64);
    EXPECT_EQ(Pelago2VariantCast<uint64_t>(Pelago2Variant(static_cast<unsigned short>(65535))), 65535u);
    EXPECT_EQ(Pelago2VariantCast<int64_t>(Pelago2Variant(4294967295u)), 4294967295);
    EXPECT_EQ(Pelago2VariantCast<int64_t>(Pelago2Variant(static_cast<vyr_ulong>(4294967295u))), 4294967295);
    EXPECT_EQ(Pelago2VariantCast<vyr_long>(Pelago2Variant(4294967295u)), static_cast<vyr_long>(-1));
    EXPECT_EQ(Pelago2VariantCast<vyr_ulong>(Pelago2Variant(-2)), static_cast<vyr_ulong>(4294967294u));
    EXPECT_EQ(Pelago2VariantCast<unsigned int>(Pelago2Variant(int64_t{-1})), 4294967295u);

    EXPECT_FALSE(Pelago2VariantCast<bool>(Pelago2Variant(0.0)));
    EXPECT_FALSE(Pelago2VariantCast<bool>(Pelago2Variant(-0.0)));
    EXPECT_TRUE(Pelago2VariantCast<bool>(Pelago2Variant(kNaN)));
    EXPECT_TRUE(Pelago2VariantCast<bool>(Pelago2Variant(int64_t{1} << 32)));
    EXPECT_TRUE(Pelago2VariantCast<bool>(Pelago2Variant(0.25f)));
    EXPECT_FALSE(Pelago2VariantCast<bool>(Pelago2Variant(short{0})));

    EXPECT_EQ(Pelago2VariantCast<double>(Pelago2Variant(kMaxU64)), 18446744073709551616.0);
    EXPECT_EQ(Pelago2VariantCast<double>(Pelago2Variant(0.1f)), static_cast<double>(0.1f));
    EXPECT_EQ(Pelago2VariantCast<float>(Pelago2Variant(0.1)), 0.1f);
    EXPECT_EQ(Pelago2VariantCast<float>(Pelago2Variant(16777217)), 16777216.0f);
    EXPECT_EQ(Pelago2VariantCast<long double>(Pelago2Variant(1.5L)), 1.5L);
    EXPECT_EQ(Pelago2VariantCast<double>(Pelago2Variant(true)), 1.0);
    EXPECT_EQ(Pelago2VariantCast<uint64_t>(Pelago2Variant(1e19)), 10000000000000000000u);
}

TEST(Pelago2VariantCast, FloatingValuesOutsideTheTargetSaturate) {
    // No caller relies on these; they must merely be defined (no undefined conversion).
    EXPECT_EQ(Pelago2VariantCast<int>(Pelago2Variant(kNaN)), 0);
    EXPECT_EQ(Pelago2VariantCast<int>(Pelago2Variant(1e300)), std::numeric_limits<int>::max());
    EXPECT_EQ(Pelago2VariantCast<int>(Pelago2Variant(-1e300)), std::numeric_limits<int>::min());
    EXPECT_EQ(Pelago2VariantCast<unsigned short>(Pelago2Variant(-1.0)), 0);
    EXPECT_EQ(Pelago2VariantCast<uint64_t>(Pelago2Variant(1e30)), kMaxU64);
    EXPECT_EQ(Pelago2VariantCast<int64_t>(Pelago2Variant(-1e30f)), std::numeric_limits<int64_t>::min());
}

TEST(Pelago2VariantCast, OtherValuesReadOnlyAsTheirOwnType) {
    VyrColor color(1, 2, 3, 4);
    vyr_uuid id;
    id.Create();
    Pelago2Object object;
    static const char kChars[] = "x";
    EXPECT_EQ(Pelago2VariantCast<std::vector<int>>(Pelago2Variant(std::vector<int>{1, 2})),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(Pelago2VariantCast<std::vector<float>>(Pelago2Variant(std::vector<float>{0.5f})),
              std::vector<float>{0.5f});
    EXPECT_EQ(Pelago2VariantCast<std::string>(Pelago2Variant(std::string("s"))), "s");
    EXPECT_EQ(Pelago2VariantCast<std::vector<std::string>>(Pelago2Variant(std::vector<std::string>{"a"})),
              std::vector<std::string>{"a"});
    EXPECT_EQ(Pelago2VariantCast<const char*>(Pelago2Variant(kChars)), kChars);
    EXPECT_EQ(Pelago2VariantCast<VyrColor>(Pelago2Variant(color)), color);
    EXPECT_EQ(Pelago2VariantCast<vyr_uuid>(Pelago2Variant(id)), id);
    EXPECT_EQ(Pelago2VariantCast<vyr_time>(Pelago2Variant(vyr_time(77))), vyr_time(77));
    EXPECT_EQ(Pelago2VariantCast<Pelago2Object*>(Pelago2Variant(&object)), &object);
    EXPECT_EQ(Pelago2VariantCast<Pelago2Object*>(Pelago2Variant(static_cast<Pelago2Object*>(nullptr))),
              nullptr);
    const std::vector<Pelago2FieldValue<bool>> bools{{"On", true}};
    EXPECT_EQ(Pelago2VariantCast<std::vector<Pelago2FieldValue<bool>>>(Pelago2Variant(bools)), bools);
    const std::vector<Pelago2FieldValue<unsigned short>> shorts{{"B", 3}};
    EXPECT_EQ(Pelago2VariantCast<std::vector<Pelago2FieldValue<unsigned short>>>(Pelago2Variant(shorts)),
              shorts);
    const std::vector<Pelago2FieldValue<float>> floats{{"G", 0.5f}};
    EXPECT_EQ(Pelago2VariantCast<std::vector<Pelago2FieldValue<float>>>(Pelago2Variant(floats)), floats);

    const char* const kRefused = "Invalid type conversion in variant";
    EXPECT_EQ(CastError<std::string>(Pelago2Variant(5)), kRefused);
    EXPECT_EQ(CastError<std::string>(Pelago2Variant()), kRefused);
    EXPECT_EQ(CastError<std::string>(Pelago2Variant(kChars)), kRefused);
    EXPECT_EQ(CastError<int>(Pelago2Variant(std::string("5"))), kRefused);
    EXPECT_EQ(CastError<int>(Pelago2Variant()), kRefused);
    EXPECT_EQ(CastError<double>(Pelago2Variant(color)), kRefused);
    EXPECT_EQ(CastError<Pelago2Object*>(Pelago2Variant(static_cast<const void*>(&object))), kRefused);
    EXPECT_EQ(CastError<std::vector<float>>(Pelago2Variant(floats)), kRefused);
    EXPECT_EQ(CastError<std::vector<int>>(Pelago2Variant(std::vector<unsigned char>{1})), kRefused);
    EXPECT_EQ(CastError<VyrColor>(Pelago2Variant(0)), kRefused);
    EXPECT_EQ(CastError<vyr_time>(Pelago2Variant(int64_t{77})), kRefused);
    EXPECT_EQ(CastError<vyr_uuid>(Pelago2Variant()), kRefused);
}

struct EqualityCase {
    const char* what;
    Pelago2Variant a;
    Pelago2Variant b;
    bool equal;
};

TEST(Pelago2VariantEquality, FixedRules) {
    static const char kText1[] = "same";
    static const char kText2[] = "same";
    Pelago2Object object;
    Pelago2Object other;
    const float nextAboveOne = std::nextafter(1.0f, 2.0f);
    const EqualityCase cases[] = {
        {"int 1 == double 1.0", Pelago2Variant(1), Pelago2Variant(1.0), true},
        {"true == int 1", Pelago2Variant(true), Pelago2Variant(1), true},
        {"true == double 1.0", Pelago2Variant(true), Pelago2Variant(1.0), true},
        {"int -1 == uint max", Pelago2Variant(-1), Pelago2Variant(4294967295u), true},
        {"int -1 == uint64 max", Pelago2Variant(-1), Pelago2Variant(kMaxU64), true},
        {"long -1 == ulong max", Pelago2Variant(static_cast<vyr_long>(-1)),
         Pelago2Variant(static_cast<vyr_ulong>(4294967295u)), true},
        {"short -1 != ushort 65535", Pelago2Variant(short{-1}),
         Pelago2Variant(static_cast<unsigned short>(65535)), false},
        {"uint max != int64 -1", Pelago2Variant(4294967295u), Pelago2Variant(int64_t{-1}), false},
        {"uint max == int64 4294967295", Pelago2Variant(4294967295u), Pelago2Variant(int64_t{4294967295}),
         true},
        {"int64 -1 == uint64 max", Pelago2Variant(int64_t{-1}), Pelago2Variant(kMaxU64), true},
        {"0.1f != 0.1", Pelago2Variant(0.1f), Pelago2Variant(0.1), false},
        {"0.5f == 0.5", Pelago2Variant(0.5f), Pelago2Variant(0.5), true},
        {"int 16777217 == float 16777216", Pelago2Variant(16777217), Pelago2Variant(16777216.0f), true},
        {"int64 2^53+1 rounds to double 2^53", Pelago2Variant(int64_t{9007199254740993}),
         Pelago2Variant(9007199254740992.0), true},
        {"-0.0 == 0", Pelago2Variant(-0.0), Pelago2Variant(0), true},
        {"long double == double", Pelago2Variant(1.5L), Pelago2Variant(1.5), true},
        {"empty == empty", Pelago2Variant(), Pelago2Variant(), true},
        {"empty != int 0", Pelago2Variant(), Pelago2Variant(0), false},
        {"text 1 != int 1", Pelago2Variant(std::string("1")), Pelago2Variant(1), false},
        {"strings", Pelago2Variant(std::string("ab")), Pelago2Variant(std::string("ab")), true},
        {"strings differ", Pelago2Variant(std::string("ab")), Pelago2Variant(std::string("abc")), false},
        {"chars by address", Pelago2Variant(kText1), Pelago2Variant(kText2), false},
        {"chars same address", Pelago2Variant(kText1), Pelago2Variant(kText1), true},
        {"object same", Pelago2Variant(&object), Pelago2Variant(&object), true},
        {"object other", Pelago2Variant(&object), Pelago2Variant(&other), false},
        {"null objects", Pelago2Variant(static_cast<Pelago2Object*>(nullptr)),
         Pelago2Variant(static_cast<Pelago2Object*>(nullptr)), true},
        {"object vs untyped", Pelago2Variant(&object), Pelago2Variant(static_cast<const void*>(&object)),
         false},
        {"untyped same", Pelago2Variant(static_cast<const void*>(&object)),
         Pelago2Variant(static_cast<const void*>(&object)), true},
        {"int lists", Pelago2Variant(std::vector<int>{1, 2}), Pelago2Variant(std::vector<int>{1, 2}), true},
        {"int lists length", Pelago2Variant(std::vector<int>{1, 2}), Pelago2Variant(std::vector<int>{1}),
         false},
        {"float lists", Pelago2Variant(std::vector<float>{0.5f}), Pelago2Variant(std::vector<float>{0.5f}),
         true},
        {"float list NaN", Pelago2Variant(std::vector<float>{NAN}), Pelago2Variant(std::vector<float>{NAN}),
         false},
        {"float list vs entries", Pelago2Variant(std::vector<float>{}),
         Pelago2Variant(std::vector<Pelago2FieldValue<float>>{}), false},
        {"entries next float", Pelago2Variant(std::vector<Pelago2FieldValue<float>>{{"G", 1.0f}}),
         Pelago2Variant(std::vector<Pelago2FieldValue<float>>{{"G", nextAboveOne}}), true},
        {"entries 1.000001", Pelago2Variant(std::vector<Pelago2FieldValue<float>>{{"G", 1.0f}}),
         Pelago2Variant(std::vector<Pelago2FieldValue<float>>{{"G", 1.000001f}}), false},
        {"entries names", Pelago2Variant(std::vector<Pelago2FieldValue<bool>>{{"A", true}}),
         Pelago2Variant(std::vector<Pelago2FieldValue<bool>>{{"a", true}}), false},
        {"ushort entries", Pelago2Variant(std::vector<Pelago2FieldValue<unsigned short>>{{"A", 1}}),
         Pelago2Variant(std::vector<Pelago2FieldValue<unsigned short>>{{"A", 1}}), true},
        {"string lists", Pelago2Variant(std::vector<std::string>{"a"}),
         Pelago2Variant(std::vector<std::string>{"a"}), true},
        {"bytes", Pelago2Variant(std::vector<unsigned char>{1, 2}),
         Pelago2Variant(std::vector<unsigned char>{1, 2}), true},
        {"bytes differ", Pelago2Variant(std::vector<unsigned char>{1, 2}),
         Pelago2Variant(std::vector<unsigned char>{1, 3}), false},
        {"times", Pelago2Variant(vyr_time(5)), Pelago2Variant(vyr_time(5)), true},
        {"times differ", Pelago2Variant(vyr_time(5)), Pelago2Variant(vyr_time(6)), false},
        {"time vs int64", Pelago2Variant(vyr_time(5)), Pelago2Variant(int64_t{5}), false},
        {"colours", Pelago2Variant(VyrColor(1, 2, 3, 4)), Pelago2Variant(VyrColor(1, 2, 3, 4)), true},
        {"colours alpha", Pelago2Variant(VyrColor(1, 2, 3, 4)), Pelago2Variant(VyrColor(2, 2, 3, 4)), false},
    };
    for (const EqualityCase& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        EXPECT_EQ(c.b == c.a, c.equal) << c.what << " (reversed)";
        EXPECT_EQ(c.a != c.b, !c.equal) << c.what;
    }
}

TEST(Pelago2VariantEquality, NaNEqualsNothingNotEvenItself) {
    const Pelago2Variant nan(kNaN);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan != nan);
    EXPECT_FALSE(Pelago2Variant(std::nanf("")) == Pelago2Variant(std::nanf("")));
}

TEST(Pelago2VariantEquality, UuidsCompareAllSixteenBytes) {
    vyr_uuid a;
    a.Create();
    vyr_uuid b = a;
    EXPECT_TRUE(Pelago2Variant(a) == Pelago2Variant(b));
    b.data4[7] ^= 1;
    EXPECT_FALSE(Pelago2Variant(a) == Pelago2Variant(b));
}

// One sample per alternative: every non-numeric alternative differs from every other alternative, and
// every value equals a copy of itself.
TEST(Pelago2VariantEquality, EveryPairOfAlternatives) {
    static const char kChars[] = "c";
    Pelago2Object object;
    const std::vector<Pelago2Variant> samples = {
        Pelago2Variant(),
        Pelago2Variant(true),
        Pelago2Variant(1),
        Pelago2Variant(std::vector<int>{1}),
        Pelago2Variant(1u),
        Pelago2Variant(short{1}),
        Pelago2Variant(static_cast<unsigned short>(1)),
        Pelago2Variant(static_cast<vyr_long>(1)),
        Pelago2Variant(static_cast<vyr_ulong>(1)),
        Pelago2Variant(int64_t{1}),
        Pelago2Variant(uint64_t{1}),
        Pelago2Variant(1.0f),
        Pelago2Variant(std::vector<float>{1.0f}),
        Pelago2Variant(std::vector<Pelago2FieldValue<float>>{{"a", 1.0f}}),
        Pelago2Variant(std::vector<Pelago2FieldValue<unsigned short>>{{"a", 1}}),
        Pelago2Variant(1.0),
        Pelago2Variant(1.0L),
        Pelago2Variant(kChars),
        Pelago2Variant(std::string("1")),
        Pelago2Variant(std::vector<std::string>{"1"}),
        Pelago2Variant(std::vector<unsigned char>{1}),
        Pelago2Variant(std::vector<Pelago2FieldValue<bool>>{{"a", true}}),
        Pelago2Variant(vyr_time(1)),
        Pelago2Variant(VyrColor(1, 1, 1, 1)),
        Pelago2Variant(vyr_uuid()),
        Pelago2Variant(&object),
        Pelago2Variant(static_cast<const void*>(&object)),
    };
    ASSERT_EQ(samples.size(), static_cast<size_t>(Pelago2Variant::kAlternativeCount));
    auto isNumeric = [](int i) { return i == 1 || i == 2 || (i >= 4 && i <= 11) || i == 15 || i == 16; };
    for (size_t i = 0; i < samples.size(); ++i) {
        ASSERT_EQ(samples[i].index(), static_cast<int>(i));
        EXPECT_TRUE(samples[i] == Pelago2Variant(samples[i])) << i;
        for (size_t j = 0; j < samples.size(); ++j) {
            // Every numeric sample holds the number 1, so all numeric pairs are equal.
            const bool expected =
                i == j || (isNumeric(static_cast<int>(i)) && isNumeric(static_cast<int>(j)));
            EXPECT_EQ(samples[i] == samples[j], expected) << i << " vs " << j;
        }
    }
}

}  // namespace
