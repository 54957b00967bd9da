#include "object_framework/reflection/TypeKey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace {

struct SomeClass {
    int value = 0;
};
enum class SomeEnum { A, B };
enum PlainEnum { kPlainA };

struct KindCase {
    const char* label;
    const TypeKey& key;
    bool isClass;
    bool isPointer;
    bool isEnum;
};

class TypeKeyKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(TypeKeyKindTest, FlagsFollowTheKindOfTheType) {
    const KindCase& c = GetParam();
    EXPECT_EQ(c.key.IsClass(), c.isClass) << c.label;
    EXPECT_EQ(c.key.IsPointer(), c.isPointer) << c.label;
    EXPECT_EQ(c.key.IsEnum(), c.isEnum) << c.label;
    if (!c.isPointer) {
        EXPECT_EQ(c.key.GetRawType(), c.key.GetType()) << c.label;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TypeKeyKindTest,
    ::testing::Values(KindCase{"bool", TypeKey::Bool(), false, false, false},
                      KindCase{"short", TypeKey::Short(), false, false, false},
                      KindCase{"int", TypeKey::Int(), false, false, false},
                      KindCase{"long32", TypeKey::Long(), false, false, false},
                      KindCase{"ulong32", TypeKey::ULong(), false, false, false},
                      KindCase{"int64", TypeKey::Int64(), false, false, false},
                      KindCase{"long_double", TypeKey::LongDouble(), false, false, false},
                      KindCase{"string", TypeKey::String(), true, false, false},
                      KindCase{"int_list", TypeKey::IntList(), true, false, false},
                      KindCase{"string_list", TypeKey::StringList(), true, false, false},
                      KindCase{"class", TypeKeyOf<SomeClass>(), true, false, false},
                      KindCase{"scoped_enum", TypeKeyOf<SomeEnum>(), false, false, true},
                      KindCase{"plain_enum", TypeKeyOf<PlainEnum>(), false, false, true},
                      KindCase{"pointer_to_class", TypeKeyOf<SomeClass*>(), false, true, false},
                      KindCase{"unknown", TypeKey::Unknown(), false, false, false}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.label); });

TEST(TypeKeyTest, ThirtyTwoBitLongsAreDistinctFromIntAndFromSixtyFourBitIntegers) {
    static_assert(sizeof(vyr_long) == 4 && sizeof(vyr_ulong) == 4);
    static_assert(std::is_signed_v<std::underlying_type_t<vyr_long>>);
    static_assert(std::is_unsigned_v<std::underlying_type_t<vyr_ulong>>);
    const std::vector<const TypeKey*> keys = {&TypeKey::Int(),       &TypeKey::UInt(),   &TypeKey::Long(),
                                              &TypeKey::ULong(),     &TypeKey::Int64(),  &TypeKey::UInt64(),
                                              &TypeKey::Short(),     &TypeKey::UShort(), &TypeKey::Double(),
                                              &TypeKey::LongDouble()};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = 0; j < keys.size(); ++j) {
            EXPECT_EQ(*keys[i] == *keys[j], i == j)
                << keys[i]->GetDebugName() << " vs " << keys[j]->GetDebugName();
        }
    }
}

TEST(TypeKeyTest, PredefinedAccessorsReturnTheOneKeyOfTheirType) {
    EXPECT_EQ(&TypeKey::Int(), &TypeKeyOf<int>());
    EXPECT_EQ(&TypeKey::String(), &TypeKeyOf<std::string>());
    EXPECT_EQ(&TypeKeyOf<SomeClass>(), &TypeKeyOf<SomeClass>());
    EXPECT_EQ(TypeKey::Unknown(), TypeKey());
    EXPECT_EQ(TypeKey::Unknown().GetType(), typeid(void));
}

TEST(TypeKeyTest, EqualityAndHashIgnoreTheFlags) {
    const TypeKey flagged(typeid(int), true, true, true);
    EXPECT_EQ(flagged, TypeKey::Int());
    EXPECT_EQ(std::hash<TypeKey>{}(flagged), std::hash<TypeKey>{}(TypeKey::Int()));
    const TypeKey withPointee(typeid(int), false, true, typeid(double));
    EXPECT_EQ(withPointee, TypeKey::Int());
    EXPECT_NE(TypeKey::Int(), TypeKey::UInt());
}

TEST(TypeKeyTest, PointerKeyNamesItsPointeeAsRawType) {
    const TypeKey& key = TypeKeyOf<SomeClass*>();
    EXPECT_EQ(key.GetType(), typeid(SomeClass*));
    EXPECT_EQ(key.GetRawType(), typeid(SomeClass));
    EXPECT_NE(key, TypeKeyOf<SomeClass>());
}

TEST(TypeKeyTest, DecayOfPointerKeyIsThePointeeWithoutFlags) {
    const TypeKey decayed = TypeKey::Decay(TypeKeyOf<SomeClass*>());
    EXPECT_EQ(decayed, TypeKeyOf<SomeClass>());
    EXPECT_EQ(decayed.GetType(), typeid(SomeClass));
    EXPECT_EQ(decayed.GetRawType(), typeid(SomeClass));
    EXPECT_FALSE(decayed.IsPointer());
    EXPECT_FALSE(decayed.IsClass());
    EXPECT_FALSE(decayed.IsEnum());
}

TEST(TypeKeyTest, DecayOfOtherKeysIsAnEqualCopy) {
    for (const TypeKey* key : {&TypeKeyOf<SomeClass>(), &TypeKeyOf<SomeEnum>(), &TypeKey::Float()}) {
        const TypeKey decayed = TypeKey::Decay(*key);
        EXPECT_EQ(decayed, *key);
        EXPECT_EQ(decayed.IsClass(), key->IsClass());
        EXPECT_EQ(decayed.IsEnum(), key->IsEnum());
    }
}

}  // namespace
