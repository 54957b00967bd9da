#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

// The shortest text that reads back as the same double, so that a step of the single-precision 0.001
// is told apart from the double 0.001.
std::string Number(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// "<edit type>,<multi edit>,<read-only>,<maximum>,<minimum>,<step>,<decimals>,<slider maximum>,<slider
// minimum>,<further double>".
std::string Describe(const TwFieldEditorAttribute& editor) {
    return std::to_string(static_cast<int>(editor.GetEditType())) + "," + std::to_string(editor.IsMultiEdit()) +
           "," + std::to_string(editor.IsReadOnly()) + "," + Number(editor.GetMaximum()) + "," +
           Number(editor.GetMinimum()) + "," + Number(editor.GetStep()) + "," +
           std::to_string(editor.GetDecimals()) + "," + Number(editor.GetSliderMaximum()) + "," +
           Number(editor.GetSliderMinimum()) + "," + Number(editor.GetFurtherDouble());
}

// Every field of these classes that carries an editor of its own, which the views take before the
// preset of its display codes; any other own field of theirs carries none.
const char* const kClasses[] = {
    "TwEmBase",
    "TwEmBasePreset",
    "TwEmTrisk",
    "TwEmTriskControl",
    "TwEmTriskGraph",
    "TwEmTriskLink",
    "TwEmTriskPoint",
    "TwEmTnwvUserFile",
    "TwEmTnwvUserPelago",
    "TwEmBeatSyncTrack",
    "TwEmBeatSyncParam",
    "TwEmBlock",
    "TwEmBlockDest",
    "TwEmBlockDestFolder",
    "TwEmBookMark",
    "TwEmBookMarkFolder",
    "TwEmBuildCueInfo",
    "TwEmBusMap",
    "TwEmActionBase",
    "TwEmActionMute",
    "TwEmActionPause",
    "TwEmActionPlaybackParam",
    "TwEmActionPlayerFader",
    "TwEmActionResume",
    "TwEmActionStart",
    "TwEmActionStop",
    "TwEmActionSetGlobalLabel",
    "TwEmActionSetSelectorLabel",
    "TwEmActionApplyMixerSnapshot",
    "TwEmNextDestinationBlock",
    "TwEmActionQuarnEffectBase",
};

const std::map<std::string, std::string> kEditors = {
    {"TwEmBase/DisplayName", "1,0,0,0,0,0,0,0,0,0"},
    {"TwEmActionMute/TrackIndex", "6,1,0,2147483646,0,1,0,0,0,0"},
    {"TwEmTrisk/DefaultControlValue", "6,0,0,1,0,0.0010000000474974513,3,1,0,0"},
    {"TwEmTriskGraph/ControlDestinationType", "7,0,1,0,0,0,0,0,0,0"},
    {"TwEmTriskPoint/ControlValue", "6,1,0,1,0,0.009999999776482582,3,1,0,0"},
    {"TwEmTriskPoint/DestinationValue", "6,1,0,1,0,0.0010000000474974513,4,1,0,0"},
    {"TwEmBlock/StartTime", "6,0,1,3600000,0,1,4,0,0,0"},
    {"TwEmBlock/EndTime", "6,0,1,3600000,0,1,4,0,0,0"},
    {"TwEmBlock/BlockDivisionNum", "6,0,0,32767,2,1,0,32767,2,2"},
};

using OwnFieldEditorTest = FullMetaFixture;

TEST_F(OwnFieldEditorTest, OwnFieldEditorsCarryTheirRangesAndFollowTheDisplayAttributes) {
    std::map<std::string, std::string> found;
    for (const char* className : kClasses) {
        const TypeKey& key = FindTypeKeyByName(std::string("Vyrco.VyrTonweave.TwCore.") + className);
        ASSERT_TRUE(IsClassRegistered(key)) << className;
        for (const auto& [fieldKey, field] : GetClassTypeInfo(key).GetOwn().GetFields()) {
            const std::vector<Attribute*> attributes = field.GetAttributes();
            for (std::size_t i = 0; i < attributes.size(); ++i) {
                if (attributes[i]->GetTypeKey() != TwFieldEditorAttribute::StaticTypeKey()) {
                    continue;
                }
                const std::string name = std::string(className) + "/" + fieldKey;
                found[name] = Describe(*static_cast<const TwFieldEditorAttribute*>(attributes[i]));
                // Built after the category and the display attribute.
                ASSERT_EQ(i, 2u) << name;
                EXPECT_EQ(attributes[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey()) << name;
                EXPECT_EQ(attributes[1]->GetTypeKey(), TwFieldDisplayAttribute::StaticTypeKey()) << name;
            }
        }
    }
    EXPECT_EQ(found, kEditors);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
