#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using ProjectV2MetasTest = FullMetaFixture;

const char* const kChannelKeys[] = {
    "ChannelConfiguration1",  "ChannelConfiguration2",  "ChannelConfiguration3",  "ChannelConfiguration4",
    "ChannelConfiguration5",  "ChannelConfiguration6",  "ChannelConfiguration7",  "ChannelConfiguration8",
    "ChannelConfiguration9",  "ChannelConfiguration10", "ChannelConfiguration12", "ChannelConfiguration16",
    "ChannelConfiguration25", "ChannelConfiguration36", "ChannelConfiguration49", "ChannelConfiguration64",
};
const char* const kChannelNames[] = {
    "Channel Configuration (Mono)", "Channel Configuration (Stereo)", "Channel Configuration (3ch)",
    "Channel Configuration (4ch)",  "Channel Configuration (5ch)",    "Channel Configuration (6ch)",
    "Channel Configuration (7ch)",  "Channel Configuration (8ch)",    "Channel Configuration (9ch)",
    "Channel Configuration (10ch)", "Channel Configuration (12ch)",   "Channel Configuration (16ch)",
    "Channel Configuration (25ch)", "Channel Configuration (36ch)",   "Channel Configuration (49ch)",
    "Channel Configuration (64ch)",
};
const char* const kHiddenChannelKeys[] = {
    "_channelConfiguration3", "_channelConfiguration4",  "_channelConfiguration5",  "_channelConfiguration8",
    "_channelConfiguration9", "_channelConfiguration10", "_channelConfiguration12",
};

// The project's whole own table: views, serialisers and scripts all read it.
std::vector<ExpectedField> ProjectRows() {
    std::vector<ExpectedField> rows = {
        {"UniqueScope", true, true, true},
        {"EmUniqId", true, false, true},
        {"ProjectFilePath", false, false, true, 113, 800, 200, 3, "Project File Path", "Project File Path"},
        {"BounceOutputPath", false, false, true},
        {"BounceUseCueLength", false, false, true},
        {"BounceChannels", false, false, true},
        {"BounceMaxTime", false, false, true},
        {"BounceBlankLength", false, false, true},
        {"BounceOverrideFile", false, false, true},
        {"BounceOpenLastBounceFile", false, false, true},
        {"BounceNewTrackLastBounceFile", false, false, true},
        {"CacheDirectory", false, false, false},
        {"BackupDirectory", false, false, false},
        {"VersionInfo", true, true, true},
        {"VersionInfoV3", true, true, true},
        {"OldVersionInfo", false, false, true},
        {"FormatVersion", true, true, true},
        {"IsEdited", false, false, true},
        {"VersionSDKToExport", true, false, true, 19, 60, 130, 129,
         "Target ZQVSDK version of game data to export", ""},
        {"ExportQgnVersion", false, false, false, 19, 61, 130, 1, "Export Qgn Version", ""},
        {"ExportQskVersion", false, false, false, 19, 62, 130, 1, "Export Qsk Version", ""},
        {"FileUpdateWarningUse", true, true, true, 19, 70, 40, 8, "Update Warning when Opening File",
         nullptr},
        {"QgnFileName", true, true, true, 19, 801, 200, 2, "QGN File Name",
         "QGN file name (uses Project's name if left blank)"},
        {"EmbedQgnInfoInQsk", true, true, true, 19, 802, 100, 12,
         "Embed QGN identification information in QSK",
         "Whether to embed QGN identification information (uuid) in the QSK file."},
        {"ExternalCueSynthLinkType", true, true, true, 19, 803, 200, 15, "Type of External Cue Link",
         "Way to refer to a Cue from an other CueSheet (by name or by ID)"},
        {"CueIdUniqType", true, true, true, 19, 804, 200, 15, "Scope of duplicate Cue IDs verification",
         "Scope of duplicate Cue IDs verification at CueSheet Binary build."},
        {"KeyCode", true, true, true, 48, 901, 200, 65, "Encryption Key",
         "Key Code. Range (1 - 18446744073709551615, 0 is not encrypted)"},
        {"EncryptionKeyType", true, true, true, 48, 900, 200, 15, "Combine data hash values",
         "Set to \"On\", encryption is performed using both encryption key and data hash value."},
        {"CharacterCodeType", true, true, true, 51, 1000, 100, 15, "Character code type",
         "Character code type used when writing a character to binary and header files."},
        {"UseBom", true, true, true, 51, 1001, 100, 8, "Use Bom",
         "Whether to use BOM or not when you use UTF8 for writing characters to header files"},
        {"CategoryQueLimitApplyFlagOfQuelink", true, true, true, 19, 1010, 100, 10,
         "Apply Category Cue Limit to Link-Cue", "Apply Category Cue Limit to Link-Cue."},
        {"SoftwareBinauralizerType", true, true, true, 16, 1016, 112, 15, "Software Binauralizer Type",
         "Type of software binaurizer to be used."},
        {"HrtfType", true, true, true, 16, 1017, 90, 1, "HRTF Type", nullptr},
        {"EnablePlatformAssistedfeatures", true, true, true, 16, 1018, 120, 14,
         "Platform-assisted features for OBA and Ambisonics", nullptr},
        {"RazivuVHrtfInfoPath", true, true, true, 16, 1019, 120, 3, "HRTF Information File Path",
         "The file path that manages information of HRTF files for Raziv uV"},
        {"LoopInterpretation", true, true, true, 49, 1020, 112, 19, "Loop Interpretation",
         "Specifies how to interpret the waveform loop information"},
        {"BuildOfCuesheetWithMuteObject", true, true, true, 19, 1005, 110, 8, "Build with muted track",
         nullptr},
        {"PreviewPreEncodeScriptEnableFlag", false, false, true},
        {"FileManagedByVersionControl", false, false, false},
        {"SelectedPluginClassName", true, true, true},
        {"SelectedPluginDllPath", true, true, true},
        {"UseDrySendLevel", true, true, true},
        {"WaveFileMarkerTagSetting", false, false, false},
        {"LipSyncFormatType", true, true, true, 107, 1100, 200, 15, "Lip Sync Format Type",
         "Format type for Lip Sync data."},
        {"LipSyncFormatOption", true, false, true, 107, 1101, 100, 15, "Lip Sync Format Option",
         "Format Option for Lip Sync data."},
        {"LipSyncFrameRate", true, true, true, 107, 1102, 100, 30, "Lip Sync Frame Rate",
         "Frame rate (fps) for Lip Sync data"},
        {"ApplyCueLimitOfLinkedCue", true, false, true, 19, 1120, 100, 10,
         "Apply Link-Cue in CueSheet Cue Limits", "Apply the CueSheet Cue Limit to the Link-Cue as well."},
        {"MixerOperationMethod", true, true, true, 13, 50, 100, 15, "Mixer operation method", nullptr},
        {"IsMixerOperationMethodSet", true, true, true},
        {"UseSpecialCharactersInCueName", true, true, true},
    };
    for (int i = 0; i < 16; ++i) {
        const bool readOnly = i == 0 || i == 1 || i == 5 || i == 6;
        rows.push_back({kChannelKeys[i], true, false, true, 18, 1020 + i, 112, readOnly ? 16 : 15,
                        kChannelNames[i], nullptr});
    }
    for (const char* key : kHiddenChannelKeys) {
        rows.push_back({key, false, false, true});
    }
    return rows;
}

TEST_F(ProjectV2MetasTest, OwnFieldTableHoldsEveryRowWithItsFlagsAndDisplay) {
    const std::vector<ExpectedField> rows = ProjectRows();
    ExpectOwnFields(TwEmProjectV2::StaticType(), rows);
}

TEST_F(ProjectV2MetasTest, ChannelRowsOfferTheirInterpretations) {
    struct Case {
        const char* key;
        std::vector<int32_t> offered;
    };
    const Case cases[] = {
        {"ChannelConfiguration1", {4}},
        {"ChannelConfiguration3", {7, 259}},
        {"ChannelConfiguration4", {3075, 0x7F000001, 0x7F000011}},
        {"ChannelConfiguration8", {3135, 789519, 0x1000C3F}},
        {"ChannelConfiguration9", {0, 0x7F000002, 0x7F000012}},
        {"ChannelConfiguration12", {0, 212031, 0x1033C3F}},
        {"ChannelConfiguration64", {0, 0x7F000017}},
    };
    for (const Case& c : cases) {
        const Reflection::Field* field = OwnField(TwEmProjectV2::StaticType(), c.key);
        ASSERT_NE(field, nullptr) << c.key;
        const auto* display = static_cast<const TwAttributes::TwEnumDisplayAttribute*>(
            field->GetAttribute(TwAttributes::TwEnumDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << c.key;
        EXPECT_TRUE(display->IsListed()) << c.key;
        std::vector<int32_t> listed = display->GetValues();
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.offered) << c.key;
    }
}

// "Default" is a member of both enumerations but no choice for these two fields.
TEST_F(ProjectV2MetasTest, EncryptionAndLoopFieldsDoNotOfferDefault) {
    for (const char* key : {"EncryptionKeyType", "LoopInterpretation"}) {
        const Reflection::Field* field = OwnField(TwEmProjectV2::StaticType(), key);
        ASSERT_NE(field, nullptr);
        const std::vector<int32_t> offered = OfferedValues(*field);
        EXPECT_FALSE(offered.empty()) << key;
        EXPECT_EQ(std::find(offered.begin(), offered.end(), 0), offered.end()) << key;
    }
}

TEST_F(ProjectV2MetasTest, FormatVersionsAreShownReadOnlyAndTheTargetSdkAsASelector) {
    using TwAttributes::TwFieldEditorAttribute;
    struct Case {
        const char* key;
        int editType;
        bool flag;
        bool readOnly;
    };
    const Case cases[] = {
        {"VersionSDKToExport", 2, true, false},
        {"ExportQgnVersion", 0, false, true},
        {"ExportQskVersion", 0, false, true},
    };
    for (const Case& c : cases) {
        const auto* editor = static_cast<const TwFieldEditorAttribute*>(
            OwnField(TwEmProjectV2::StaticType(), c.key)
                ->GetAttribute(TwFieldEditorAttribute::StaticTypeKey()));
        ASSERT_NE(editor, nullptr) << c.key;
        EXPECT_EQ(static_cast<int>(editor->GetEditType()), c.editType) << c.key;
        EXPECT_EQ(editor->IsMultiEdit(), c.flag) << c.key;
        EXPECT_EQ(editor->IsReadOnly(), c.readOnly) << c.key;
    }
}

std::set<std::string> WrittenOwnKeys(Pelago2Object* project) {
    const std::string xml = Xml(project);
    std::set<std::string> written;
    for (const std::string& key : GetClassTypeInfo(TwEmProjectV2::StaticType()).GetOwn().GetFieldNames()) {
        if (WritesKey(xml, key)) {
            written.insert(key);
        }
    }
    return written;
}

TEST_F(ProjectV2MetasTest, FreshProjectWritesItsIdAndTheAlwaysStoredSettingsOnly) {
    auto project = Make<TwEmProjectV2>();
    ASSERT_NE(project, nullptr);
    std::set<std::string> expected = {"EmUniqId", "VersionSDKToExport", "ApplyCueLimitOfLinkedCue",
                                      "LipSyncFormatOption"};
    for (const char* key : kChannelKeys) {
        expected.insert(key);
    }
    EXPECT_EQ(WrittenOwnKeys(project.get()), expected);
}

// Settings of the session's dialogs and run-time values stay out of the file whatever they hold.
TEST_F(ProjectV2MetasTest, TransientSettingsAreNeverWritten) {
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"ProjectFilePath", "/tmp/p.tnwv"},
        {"BounceOutputPath", "/tmp/out"},
        {"BounceUseCueLength", "False"},
        {"BounceChannels", "6"},
        {"BounceMaxTime", "10"},
        {"BounceBlankLength", "5"},
        {"BounceOverrideFile", "True"},
        {"BounceOpenLastBounceFile", "False"},
        {"BounceNewTrackLastBounceFile", "True"},
        {"OldVersionInfo", "1.0"},
        {"IsEdited", "False"},
        {"PreviewPreEncodeScriptEnableFlag", "On"},
    };
    auto project = Make<TwEmProjectV2>();
    ASSERT_NE(project, nullptr);
    const std::set<std::string> before = WrittenOwnKeys(project.get());
    for (const Case& c : cases) {
        ASSERT_TRUE(SetByText(project.get(), c.key, c.text)) << c.key;
        EXPECT_EQ(TextOf(project.get(), c.key), c.text) << c.key;
    }
    EXPECT_EQ(WrittenOwnKeys(project.get()), before);
}

TEST_F(ProjectV2MetasTest, StoredSettingsAreWrittenOnceChanged) {
    const char* const keys[] = {"UniqueScope",
                                "VersionInfo",
                                "VersionInfoV3",
                                "FormatVersion",
                                "SelectedPluginClassName",
                                "SelectedPluginDllPath",
                                "UseDrySendLevel",
                                "UseSpecialCharactersInCueName",
                                "KeyCode",
                                "IsMixerOperationMethodSet"};
    const char* const texts[] = {"Global", "3.55",         "3.55.0",
                                 "2",      "Vendor.Synth", "/opt/synth.so",
                                 "True",   "True",         "18446744073709551615",
                                 "True"};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        auto project = Make<TwEmProjectV2>();
        ASSERT_TRUE(SetByText(project.get(), keys[i], texts[i])) << keys[i];
        const std::string xml = Xml(project.get());
        EXPECT_NE(xml.find(std::string(" ") + keys[i] + "=\"" + texts[i] + "\""), std::string::npos)
            << keys[i] << "\n"
            << xml;
    }
}

TEST_F(ProjectV2MetasTest, VersionControlPathFollowsTheProjectFile) {
    auto project = Make<TwEmProjectV2>();
    ASSERT_TRUE(SetByText(project.get(), "ProjectFilePath", "/work/game/game.tnwv"));
    EXPECT_EQ(TextOf(project.get(), "FileManagedByVersionControl"), "/work/game/game.tnwv");
}

// A hidden row reaches the member of the visible row of the same channel count, both ways, and its
// own key never appears in a file.
TEST_F(ProjectV2MetasTest, HiddenChannelRowsShareTheVisibleMembers) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmProjectV2::StaticType());
    for (const char* hidden : kHiddenChannelKeys) {
        SCOPED_TRACE(hidden);
        const std::string visible =
            std::string("ChannelConfiguration") + (hidden + std::strlen("_channelConfiguration"));
        EXPECT_EQ(info.GetField(hidden).GetName(), visible);
        auto project = Make<TwEmProjectV2>();
        ASSERT_TRUE(SetByText(project.get(), hidden, "None"));
        EXPECT_EQ(TextOf(project.get(), visible.c_str()), "None");
        ASSERT_TRUE(SetByText(project.get(), visible.c_str(), "Ambisonics2P"));
        EXPECT_EQ(TextOf(project.get(), hidden), "Ambisonics2P");
        const std::string xml = Xml(project.get());
        EXPECT_FALSE(WritesKey(xml, hidden));
        EXPECT_NE(xml.find(" " + visible + "=\"Ambisonics2P\""), std::string::npos) << xml;
    }
}

// Empty, "Default" and "None" mean the standard HRTF; any other text is kept exactly.
TEST_F(ProjectV2MetasTest, HrtfTypeFallsBackToTheStandardSet) {
    struct Case {
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"", "PCN"},        {"Default", "PCN"}, {"None", "PCN"},  {"TC4", "TC4"}, {"default", "default"},
        {"None ", "None "}, {"NONE", "NONE"},   {"TC4A", "TC4A"},
    };
    for (const Case& c : cases) {
        auto project = Make<TwEmProjectV2>();
        ASSERT_TRUE(SetByText(project.get(), "HrtfType", "TC4"));
        ASSERT_TRUE(SetByText(project.get(), "HrtfType", c.text));
        EXPECT_EQ(TextOf(project.get(), "HrtfType"), c.stored) << "'" << c.text << "'";
    }
}

TEST_F(ProjectV2MetasTest, ClassAttributesListTheCategoriesOfItsFields) {
    std::vector<int32_t> categories;
    for (const auto* category :
         OwnClassAttributes<TwAttributes::TwCategoryDisplayAttribute>(TwEmProjectV2::StaticType())) {
        categories.push_back(category->GetCategory());
    }
    EXPECT_EQ(categories, (std::vector<int32_t>{16, 19, 18, 48, 49, 51, 107, 113}));
}

using ProjectV2TextTest = TranslatedFullMetaFixture;

TEST_F(ProjectV2TextTest, FieldNamesAreTranslatedInTheProjectContext) {
    const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmProjectV2::StaticType())
            .GetFieldAttribute("HrtfType", TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(),
              "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmProjectV2|HRTF Type");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
