#include "object_model/classes/base/VariantReading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco::Pelago;

namespace {

TEST(VariantReadingTest, NumbersConvertAndOtherAlternativesReportFailureWithoutThrowing) {
    std::int64_t integer = 7;
    EXPECT_TRUE(TryReadInteger(Pelago2Variant(42), integer));
    EXPECT_EQ(integer, 42);
    EXPECT_TRUE(TryReadInteger(Pelago2Variant(-3.9), integer));
    EXPECT_EQ(integer, -3);
    EXPECT_TRUE(TryReadInteger(Pelago2Variant(true), integer));
    EXPECT_EQ(integer, 1);

    integer = 7;
    EXPECT_FALSE(TryReadInteger(Pelago2Variant(std::string("12")), integer));
    EXPECT_FALSE(TryReadInteger(Pelago2Variant(), integer));
    EXPECT_FALSE(TryReadInteger(Pelago2Variant(std::vector<int>{1}), integer));
    EXPECT_EQ(integer, 7);

    double real = 0.5;
    EXPECT_TRUE(TryReadDouble(Pelago2Variant(2.25f), real));
    EXPECT_EQ(real, 2.25);
    EXPECT_FALSE(TryReadDouble(Pelago2Variant(std::string("x")), real));
    EXPECT_EQ(real, 2.25);
}

TEST(VariantReadingTest, ObjectReferencesIncludingNull) {
    Pelago2Object object;
    Pelago2Object* read = nullptr;
    EXPECT_TRUE(TryReadObject(Pelago2Variant(&object), read));
    EXPECT_EQ(read, &object);
    EXPECT_TRUE(TryReadObject(Pelago2Variant(static_cast<Pelago2Object*>(nullptr)), read));
    EXPECT_EQ(read, nullptr);
    EXPECT_FALSE(TryReadObject(Pelago2Variant(3), read));
}

}  // namespace
