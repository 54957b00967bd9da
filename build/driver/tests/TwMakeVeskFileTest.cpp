#include <gtest/gtest.h>

#include "build/driver/TwMakeVeskFile.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

TEST(TwMakeVeskFileTest, ProgressWithoutCallbackNeitherStopsNorCounts) {
    TwMakeVeskFile build;
    build.SetProgressMaximum(40);
    EXPECT_FALSE(build.CallProgress(7));
    EXPECT_EQ(build.GetProgressValue(), 0u);
}

TEST(TwMakeVeskFileTest, ProgressCallbackSeesValueAndMaximumAndCanStopTheBuild) {
    TwMakeVeskFile build;
    build.SetProgressMaximum(40);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> calls;
    build.SetProgressCallback([&](const std::uint64_t value, const std::uint64_t maximum, bool& cancel) {
        EXPECT_FALSE(cancel);
        calls.emplace_back(value, maximum);
        cancel = value >= 30;
    });
    EXPECT_FALSE(build.CallProgress(10));
    EXPECT_TRUE(build.CallProgress(30));
    EXPECT_EQ(build.GetProgressValue(), 30u);
    EXPECT_EQ(calls, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{10, 40}, {30, 40}}));
    // An empty callable clears it again.
    build.SetProgressCallback(nullptr);
    EXPECT_FALSE(build.CallProgress(35));
    EXPECT_EQ(build.GetProgressValue(), 30u);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
