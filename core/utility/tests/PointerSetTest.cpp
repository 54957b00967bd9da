#include <gtest/gtest.h>

#include <vector>

#include "core/utility/PointerSet.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

TEST(PointerSetTest, EachPointerIsNewOnceThroughGrowthAndNullIncluded) {
    std::vector<std::uint64_t> storage(5000);
    PointerSet set;
    for (auto& value : storage) {
        ASSERT_TRUE(set.Insert(&value));
    }
    for (auto& value : storage) {
        ASSERT_FALSE(set.Insert(&value));
        ASSERT_TRUE(set.Contains(&value));
    }
    std::uint64_t outside = 0;
    EXPECT_FALSE(set.Contains(&outside));
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_TRUE(set.Insert(nullptr));
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_TRUE(set.Contains(nullptr));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
