#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/manager/TwCoreManager.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmWorkUnitFile.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramBank.h"
#include "object_model/classes/settings/TwEmToolConfig.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

const char* const kDetailWithDot =
    "The name contains characters that are not allowed (i.e., full-width characters or special characters such as "
    "\\ / ' \" : ; . ).";
const char* const kDetailWithoutDot =
    "The name contains characters that are not allowed (i.e., full-width characters or special characters such as "
    "\\ / ' \" : ; ).";

// Records every message and question; answers questions with `answer`.
struct MessageLog {
    std::vector<std::pair<std::string, bool>> messages;
    bool answer = true;
    NameMessageCallback Callback() {
        return [this](const std::string& message, bool question) {
            messages.emplace_back(message, question);
            return answer;
        };
    }
};

class TwObjectNameValidationTest : public Testing::ProjectTreeFixture {};

TEST_F(TwObjectNameValidationTest, LengthIsCountedInUtf16CodeUnits) {
    auto* root = NewRoot();
    MessageLog log;
    const TypeKey& cue = TypeKeyOf<TwEmCueSynthCue>();
    EXPECT_TRUE(TwObjectUtility::ValidateObjectName(cue, root, "", std::string(128, 'a'), false, false, log.Callback()));
    const std::string tooLong(129, 'a');
    EXPECT_FALSE(TwObjectUtility::ValidateObjectName(cue, root, "", tooLong, false, false, log.Callback()));
    ASSERT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(log.messages[0].first, "Invalid input value. Over 128 characters.\"" + tooLong + "\"");
    EXPECT_FALSE(log.messages[0].second);
    // 60 Japanese characters are 60 code units (180 bytes).
    std::string japanese;
    for (int i = 0; i < 60; ++i) {
        japanese += "音";
    }
    EXPECT_TRUE(TwObjectUtility::ValidateObjectName(cue, root, "", japanese, false, false, log.Callback()));
}

TEST_F(TwObjectNameValidationTest, BadCharacterMessagesCarryTheDetailInAsciiOnlyMode) {
    auto* root = NewRoot();
    // type, name, ASCII-only, dot allowed, expected message (empty: accepted)
    const std::tuple<TypeKey, const char*, bool, bool, std::string> cases[] = {
        {TypeKeyOf<TwEmCueSynthCue>(), "a/b", false, false, "Invalid input value. \"a/b\" "},
        {TypeKeyOf<TwEmEventLoop>(), "a/b", true, false, std::string("Invalid input value. \"a/b\" ") + kDetailWithDot},
        {TypeKeyOf<TwEmEventLoop>(), "Loop.1", true, false,
         std::string("Invalid input value. \"Loop.1\" ") + kDetailWithDot},
        {TypeKeyOf<TwEmWaveform>(), "a:b", true, true, std::string("Invalid input value. \"a:b\" ") + kDetailWithoutDot},
        {TypeKeyOf<TwEmWaveform>(), "Loop.1", false, true, ""},
        {TypeKeyOf<TwEmCueSynthCue>(), "効果音", false, false, ""},
        {TypeKeyOf<TwEmTrisk>(), "効果音", true, false, std::string("Invalid input value. \"効果音\" ") + kDetailWithDot},
        {TypeKeyOf<TwEmTrisk>(), "１２", true, false, ""},
    };
    for (const auto& [type, name, ascii, dot, expected] : cases) {
        MessageLog log;
        const bool accepted = TwObjectUtility::ValidateObjectName(type, root, "", name, ascii, dot, log.Callback());
        EXPECT_EQ(accepted, expected.empty()) << name;
        if (!expected.empty()) {
            ASSERT_EQ(log.messages.size(), 1u) << name;
            EXPECT_EQ(log.messages[0].first, expected);
        }
    }
    // The character test alone sets the detail only in ASCII-only mode.
    std::string message = "untouched";
    EXPECT_FALSE(TwObjectUtility::ValidateNameCharacters(nullptr, root, TypeKeyOf<TwEmEventLoop>(), "Loop.1", &message));
    EXPECT_EQ(message, kDetailWithDot);
    message = "untouched";
    EXPECT_FALSE(TwObjectUtility::ValidateNameCharacters(nullptr, root, TypeKeyOf<TwEmCueSynthCue>(), "a/b", &message));
    EXPECT_EQ(message, "untouched");
    EXPECT_TRUE(TwObjectUtility::ValidateNameCharacters(nullptr, root, TypeKeyOf<TwEmWaveform>(), "Loop.1"));
}

TEST_F(TwObjectNameValidationTest, TrimmingEmptinessAndDuplicates) {
    auto* root = NewRoot();
    auto* folder = Add<TwEmWorkUnitFolder>(root, "Cues");
    auto* cue = Add<TwEmCueSynthCue>(folder, "Cue");
    Add<TwEmCueSynthCue>(folder, "Jump");
    MessageLog log;
    // The trimmed name equals the old one: accepted without the duplicate check.
    EXPECT_TRUE(TwObjectUtility::ValidateRename(cue, "  Cue  ", nullptr, log.Callback()));
    EXPECT_FALSE(TwObjectUtility::ValidateRename(cue, "   ", nullptr, log.Callback()));
    EXPECT_FALSE(TwObjectUtility::ValidateRename(cue, " Jump", nullptr, log.Callback()));
    // Cues compare exactly: a name differing in letter case is accepted.
    EXPECT_TRUE(TwObjectUtility::ValidateRename(cue, "JUMP", nullptr, log.Callback()));
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_EQ(log.messages[0].first, "The name entered is empty. \"   \"");
    EXPECT_EQ(log.messages[1].first, "Cannot specify a name already being used. \" Jump\"");
    // An empty callback reports nothing and still refuses.
    EXPECT_FALSE(TwObjectUtility::ValidateRename(cue, "Jump", nullptr, NameMessageCallback()));
}

TEST_F(TwObjectNameValidationTest, WorkUnitFilesCompareWithoutLetterCase) {
    auto* root = NewRoot();
    auto* file = Add<TwEmWorkUnitFile>(root, "Main");
    Add<TwEmWorkUnitFile>(root, "Other");
    MessageLog log;
    EXPECT_FALSE(TwObjectUtility::ValidateRename(file, "OTHER", nullptr, log.Callback()));
    // Changing only the letter case of its own name meets itself.
    EXPECT_FALSE(TwObjectUtility::ValidateRename(file, "MAIN", nullptr, log.Callback()));
    EXPECT_TRUE(TwObjectUtility::ValidateRename(file, "Third", nullptr, log.Callback()));
    EXPECT_EQ(log.messages.size(), 2u);
}

TEST_F(TwObjectNameValidationTest, SoundProgramBankRenameAsksFirst) {
    auto* root = NewRoot();
    auto* bank = Add<TwEmSoundProgramBank>(root, "Bank");
    Add<TwEmSoundProgramBank>(root, "Taken");
    MessageLog declined;
    declined.answer = false;
    EXPECT_FALSE(TwObjectUtility::ValidateRename(bank, "Taken", nullptr, declined.Callback()));
    ASSERT_EQ(declined.messages.size(), 1u);
    EXPECT_EQ(declined.messages[0].first,
              "Rename sound program bank name \"Bank\" to \"Taken\". This change cannot be undone. Are you sure?");
    EXPECT_TRUE(declined.messages[0].second);
    // An accepted question still runs the duplicate check.
    MessageLog accepted;
    EXPECT_FALSE(TwObjectUtility::ValidateRename(bank, "Taken", nullptr, accepted.Callback()));
    ASSERT_EQ(accepted.messages.size(), 2u);
    EXPECT_EQ(accepted.messages[1].first, "Cannot specify a name already being used. \"Taken\"");
}

TEST_F(TwObjectNameValidationTest, AsciiOnlyByKindAndPlace) {
    auto* root = NewRoot();
    auto* global = Add<TwEmGlobalFolder>(root, "GlobalSettings");
    auto* sub = Add<TwEmWorkUnitFolder>(global, "Sub");
    auto* instruments = Add<TwEmSoundInstrumentFolder>(root, "Instruments");
    const TypeKey& cue = TypeKeyOf<TwEmCueSynthCue>();
    EXPECT_FALSE(TwObjectUtility::IsAsciiOnlyName(cue, global, nullptr));
    EXPECT_TRUE(TwObjectUtility::IsAsciiOnlyName(cue, sub, nullptr));
    EXPECT_TRUE(TwObjectUtility::IsAsciiOnlyName(cue, instruments, nullptr));
    EXPECT_FALSE(TwObjectUtility::IsAsciiOnlyName(cue, nullptr, nullptr));
    EXPECT_TRUE(TwObjectUtility::IsAsciiOnlyName(TypeKeyOf<TwEmEventCallback>(), nullptr, nullptr));

    TwCoreManager manager;
    TwEmToolConfig config;
    manager.SetToolConfig(&config);
    auto* sheet = Add<TwEmCueSheet>(root, "Sheet");
    EXPECT_TRUE(TwObjectUtility::ValidateRename(sheet, "ＳＥ", &manager, nullptr));
    config.SetNoUseFullwidthCharactersForOutputFilenameFlag(true);
    EXPECT_FALSE(TwObjectUtility::ValidateRename(sheet, "ＳＥ", &manager, nullptr));
    EXPECT_TRUE(TwObjectUtility::IsAsciiOnlyName(TypeKeyOf<TwEmProjectV2>(), nullptr, &manager));
    EXPECT_FALSE(TwObjectUtility::IsAsciiOnlyName(TypeKeyOf<TwEmProjectV2>(), nullptr, nullptr));
    manager.SetToolConfig(nullptr);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
