#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/actions/TwEmActionQuarnEffectBase.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/beatsync/TwEmSyncParam.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// One enumeration that a class registers with itself: every member in value order as
// "<value>:<key>:<display text>" ("<none>" for a member without a text). The keys are what project
// files hold, so a wrong or missing member silently changes or drops a stored value.
struct ClassEnumerationRow {
    const char* name;
    const char* owner;  // the class whose context translates the member texts
    const TypeKey& (*type)() noexcept;
    std::vector<std::string> members;
};

const ClassEnumerationRow kRows[] = {
    {"PresetTypes", "TwEmBasePreset", &TypeKeyOf<TwEmBasePreset::PresetTypes>, {"0:DefaultValue:<none>"}},
    {"TriskActionType",
     "TwEmTrisk",
     &TypeKeyOf<TwEmTrisk::TriskActionType>,
     {"0:Manual:Off", "1:AutoModulation:Auto Modulation", "2:Random:Random"}},
    {"TriskReferenceType",
     "TwEmTrisk",
     &TypeKeyOf<TwEmTrisk::TriskReferenceType>,
     {"0:CueLocal:Local Cue", "1:Global:Global", "2:Reference:Reference", "3:Category:Category"}},
    {"ModulationType",
     "TwEmTrisk",
     &TypeKeyOf<TwEmTrisk::ModulationType>,
     {"0:Loop:Loop", "1:OneShot:OneShot"}},
    {"ModulationTriggerType",
     "TwEmTrisk",
     &TypeKeyOf<TwEmTrisk::ModulationTriggerType>,
     {"0:Play:Playback", "1:Key:Key"}},
    {"WaitStartAction",
     "TwEmBeatSyncParam",
     &TypeKeyOf<TwEmBeatSyncParam::WaitStartAction>,
     {"-1:Unlimit:Unlimit", "1:1 (Default):1 (Default)"}},
    {"BlockTransitionDestinationType",
     "TwEmBlock",
     &TypeKeyOf<TwEmBlock::BlockTransitionDestinationType>,
     {"0:None:None", "1:NextBlock:Next Block", "2:BlockDestination:Block Destination"}},
    {"BlockTransitionMode",
     "TwEmBlock",
     &TypeKeyOf<TwEmBlock::BlockTransitionMode>,
     {"0:Normal:Normal", "1:Relative:keep dividing position"}},
    {"BlockTransitionTiming",
     "TwEmBlock",
     &TypeKeyOf<TwEmBlock::BlockTransitionTiming>,
     {"0:BlockEnd:Block End", "1:Division:Division", "2:Immediate:Immediate"}},
    {"BlockTransitionBehavior",
     "TwEmBlock",
     &TypeKeyOf<TwEmBlock::BlockTransitionBehavior>,
     {"0:Stop:Block Stop", "1:None:None"}},
    {"BlockSynchronizedType",
     "TwEmBlock",
     &TypeKeyOf<TwEmBlock::BlockSynchronizedType>,
     {"0:BlockStart:None (Block Start)"}},
    {"BlockDestType",
     "TwEmBlockDestFolder",
     &TypeKeyOf<TwEmBlockDestFolder::BlockDestType>,
     {"0:Sequential:Sequential", "1:Shuffle:Shuffle", "2:Random:Random",
      "3:RandomNoRepeat:Random No Repeat"}},
    {"BuildCueStreamTypes",
     "TwEmBuildCueInfo",
     &TypeKeyOf<TwEmBuildCueInfo::BuildCueStreamTypes>,
     {"0:Memory:<none>", "1:Stream:<none>", "2:Mixed:<none>", "3:None:<none>"}},
    {"MuteState",
     "TwEmActionMute",
     &TypeKeyOf<TwEmActionMute::MuteState>,
     {"0:Mute:Mute", "1:UnMute:Unmute"}},
    {"PlaybackCurveType",
     "TwEmActionPlaybackParam",
     &TypeKeyOf<TwEmActionPlaybackParam::CurveType>,
     {"0:Linear:Linear", "1:SlowStartRapidEnd:Slow Change", "2:RapidStartSlowEnd:Fast Change",
      "3:SCurve:S Curve", "4:InverseSCurve:Inverted S Curve"}},
    {"PriorityType",
     "TwEmActionQuarnEffectBase",
     &TypeKeyOf<TwEmActionQuarnEffectBase::PriorityType>,
     {"0:LastPriority:Last Priority", "1:FirstPriority:First Priority"}},
};

void PrintTo(const ClassEnumerationRow& row, std::ostream* out) {
    *out << row.name;
}

class ClassEnumerationRowTest : public FullMetaFixture,
                                public ::testing::WithParamInterface<ClassEnumerationRow> {};

TEST_P(ClassEnumerationRowTest, RegistersEveryMemberWithItsKeyAndOneText) {
    const TypeKey& key = GetParam().type();
    const EnumTypeInfo* info = EnumTypeInfo::FindEnumTypeInfo(key);
    ASSERT_NE(info, nullptr);
    std::vector<std::string> members;
    for (const auto& [value, member] : info->GetMembers()) {
        members.push_back(std::to_string(value) + ":" + member.name + ":" +
                          ModelChecks::MemberText(key, value));
        // A member carries its display text and nothing else, or nothing at all.
        EXPECT_EQ(member.attributes.size(), FindMemberText(key, value) != nullptr ? 1u : 0u) << member.name;
        int32_t read = 0;
        EXPECT_TRUE(EnumTypeInfo::TryGetValue(key, member.name, read)) << member.name;
        EXPECT_EQ(read, value) << member.name;
    }
    EXPECT_EQ(members, GetParam().members);
}

class TranslatedClassEnumerationRowTest : public ModelChecks::TranslatedFullMetaFixture,
                                          public ::testing::WithParamInterface<ClassEnumerationRow> {};

TEST_P(TranslatedClassEnumerationRowTest, TranslatesMemberTextsInTheOwningClassContext) {
    const TypeKey& key = GetParam().type();
    const std::string context =
        std::string("Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta") + GetParam().owner;
    const EnumTypeInfo* info = EnumTypeInfo::FindEnumTypeInfo(key);
    ASSERT_NE(info, nullptr);
    std::vector<std::string> members;
    for (const auto& [value, member] : info->GetMembers()) {
        members.push_back(std::to_string(value) + ":" + member.name + ":" +
                          ModelChecks::MemberText(key, value));
    }
    std::vector<std::string> expected;
    for (const std::string& row : GetParam().members) {
        const std::size_t text = row.find(':', row.find(':') + 1) + 1;
        const bool hasText = row.compare(text, std::string::npos, "<none>") != 0;
        expected.push_back(hasText ? row.substr(0, text) + context + "|" + row.substr(text) : row);
    }
    EXPECT_EQ(members, expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, TranslatedClassEnumerationRowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ClassEnumerationRow>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Fields, ClassEnumerationRowTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ClassEnumerationRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
