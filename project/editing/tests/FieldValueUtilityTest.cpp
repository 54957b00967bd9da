#include <gtest/gtest.h>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/enumerations/SharedEnumerations.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "project/editing/FieldValueUtility.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using namespace TwObjects;
using FieldValueUtilityTest = Testing::MetaFixture;

TEST_F(FieldValueUtilityTest, ChoiceListsLeaveOutNotListedMembers) {
    const EnumTypeInfo& actions = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<ActionTypeEnum>());
    EXPECT_EQ(FieldValueUtility::EnumDisplayTexts(actions),
              (QStringList{"Playback of", "Stop of", "Pause of", "Resume of"}));
    EXPECT_EQ(FieldValueUtility::EnumChoiceValues(actions), (std::vector<int32_t>{0, 1, 5, 6}));
    // A not-listed value is still a member and converts.
    EXPECT_EQ(actions.GetName(7), "BlockTransition");

    const EnumTypeInfo& channels = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<ChannelConfiguration>());
    EXPECT_EQ(FieldValueUtility::EnumDisplayTexts(channels), (QStringList{"Default"}));
}

TEST_F(FieldValueUtilityTest, MembersWithoutTextAreListedByKeyInValueOrder) {
    const EnumTypeInfo& curves = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<CurveType>());
    EXPECT_EQ(FieldValueUtility::EnumDisplayTexts(curves),
              (QStringList{"Linear", "Slow Change", "Fast Change", "S Curve", "Inverted S Curve", "Square",
                           "SquareReverse", "FlatAtHalf"}));
    const EnumTypeInfo& outputs = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwOutputDeviceCategory>());
    EXPECT_EQ(FieldValueUtility::EnumDisplayTexts(outputs).front(), "Default");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
