#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/settings/TwSharedConstants.h"
#include "object_model/versions/SdkFormatVersionTable.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

namespace C = TwSharedConstants;

TEST(TwSharedConstantsTest, KeyListsHoldEachKeyOnceWithTheBusSendRuns) {
    const std::set<std::string_view> parameters(C::PreviewCueParameterFieldKeys.begin(),
                                                C::PreviewCueParameterFieldKeys.end());
    EXPECT_EQ(parameters.size(), C::PreviewCueParameterFieldKeys.size());
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(C::ContainsKey(C::PreviewCueParameterFieldKeys, "BusSendEx" + std::to_string(i)));
        EXPECT_TRUE(C::ContainsKey(C::PreviewCueParameterFieldKeys, "BusSendExUseFlag" + std::to_string(i)));
    }
    EXPECT_EQ(C::PreviewCueParameterFieldKeys.front(), "Volume");
    EXPECT_EQ(C::PreviewCueParameterFieldKeys.back(), "PlaybackProbability");
    // A view-only field never counts as a parameter, and the other way round.
    for (std::string_view key : C::PreviewIgnoredFieldKeys) {
        EXPECT_FALSE(C::ContainsKey(C::PreviewCueParameterFieldKeys, key)) << key;
    }
    EXPECT_TRUE(C::ContainsKey(C::PreviewIgnoredFieldKeys, "ObjectColor"));
    EXPECT_FALSE(C::ContainsKey(C::PreviewIgnoredFieldKeys, "Volume"));
}

TEST(TwSharedConstantsTest, TheSdkTableIsTheObjectModelsOne) {
    // One table for the whole tool: five rows, the latest SDK last.
    const auto& table = GetSdkFormatVersionTable();
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(PackVersion(table.front().qskVersion), 0x01280100u);
    EXPECT_TRUE(table.back().sdkVersion.HasUnsetPart());
    EXPECT_EQ(PackVersion(table.back().qgnVersion), 0x01250000u);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
