#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/fields/settings/tests/FullModelFixtures.h"
#include "object_model/fields/targets/tests/EnumMemberExpectations.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using C = TwEmUserSettings;
using TwAttributes::TwFieldDisplayAttribute;

constexpr const char* kTypeName = "Vyrco.VyrTonweave.TwCore.TwEmUserSettings";

// The 50 rows: keys, switches, setters, and the category and display of the 22 shown ones. Tool tips
// are checked where they carry texts a view shows (null: not checked here).
const ExpectedField kRows[] = {
    {"EmUniqId", true, false, true},
    {"UserSettingsFilePath", false, false, false, 113, 800, 200, 3, "UserSettings File Path",
     "UserSettings File Path"},
    {"BounceOutputPath", false, false, false},
    {"BuildRootPath", true, false, true, 19, 801, 200, 117, "Build Root Folder",
     "Build Folder Path (can be set to an absolute path or a path relative to the project file)"},
    {"BuildRootAbsolutePath", false, false, false, 19, 802, 200, 3, "Build Root Folder Absolute Path",
     "The absolute path to the build root folder"},
    {"CacheDirectory", false, false, false},
    {"VersionInfo", true, true, true},
    {"OldVersionInfo", false, false, true},
    {"VersionInfoV3", true, true, true},
    {"FormatVersion", true, true, true},
    {"IsEdited", false, false, true},
    {"RecentProjectPaths", false, false, true},
    {"CurrentDspSettingString", false, false, false, 113, 500, 200, 3, "Current Preview DSP Settings",
     "Current Preview DSP Target"},
    {"CurrentDspSetting", false, false, true},
    {"CurrentDspSettingSnapshot", true, false, true},
    {"CurrentTargetConfig", true, false, true},
    {"CurrentPreviewTargetConfig", true, false, true},
    {"CurrentWorkUnit", false, false, true, 113, 504, 200, 3, "Current WorkUnit", "Current WorkUnit"},
    {"LastOpenedWorkUnitName", true, false, true, 113, 505, 200, 3, "Opened WorkUnit", "Opened WorkUnit"},
    {"CurrentLanguageSetting", true, false, true, 19, 506, 200, 69, "Current Language Settings",
     "Current Language Settings"},
    {"UnityInfoOutputFlag", true, true, true, 19, 509, 200, 7, "Build for Unity Flag",
     "This flag determines whether to generates Assets folder for Unity."},
    {"JsonOutputFlag", true, true, true, 19, 510, 200, 7, "Build for VeskBinary Info of JSON File", nullptr},
    {"CueSheetHierarchyOutputFlag", true, true, true, 19, 512, 200, 9, "CueSheet Hierarchy Output Flag",
     nullptr},
    {"QgnHeaderWithDatetimeFlag", true, true, true, 19, 513, 200, 11, "Qgn Header With Datetime Flag",
     "This flag determines if the header file with datetime."},
    {"QgnHeaderWithFullPathFlag", true, true, true, 19, 513, 200, 11, "Qgn Header With FullPath Flag",
     "This flag determines if the header file with full path."},
    {"CsHeaderOutputFlag", true, true, true, 19, 514, 200, 7, "C# Header Output Flag",
     "C# Header Output Flag"},
    {"CurrentConnectionMode", false, false, true},
    {"MakeInGameQskFlag", true, true, true, 19, 515, 200, 7, "Export InGame QSK Flag",
     "Make InGame QSK Flag"},
    {"BuildListShowAll", true, true, true},
    {"QskInfoFileOutputFlag", true, false, true, 19, 518, 200, 7, "Export \"qsk_info\" XML file", nullptr},
    {"QgnOutputFlag", true, false, true, 19, 508, 200, 7, "Export QGN File",
     "This flag determines whether to build QGN file or not."},
    {"VersionControlIncludeChildItem", true, false, true},
    {"VersionControlIncludeAllItemsOfWu", true, false, true},
    {"VersionControlLockWhenSaved", true, false, true},
    {"VersionControlCommitWhenClose", true, false, true},
    {"PostProcessUse", true, true, true},
    {"PostProcessOption", true, true, true},
    {"PostProcessShowToolWindow", true, true, true},
    {"PostProcessExecutePath", true, true, true},
    {"PostProcessOutputQskPath", true, true, true},
    {"PostProcessOutputFilePath", true, true, true},
    {"SingleCueBuildPreviewFlag", true, true, true, 19, 514, 200, 7, "Single Cue Build Preview Flag",
     "Flag that indicates that a single player should be used for previewing."},
    {"SinglePlayerPreviewFlag", true, true, true, 19, 515, 200, 7, "Single Player Preview Flag", nullptr},
    {"SelectPreviewType", true, false, true, 19, 516, 200, 15, "Previewing selected cue", nullptr},
    {"AutoRepreviewFlag", true, false, true, 19, 517, 200, 7, "Autotomatic Re-Preview Flag",
     "Determines if automatic re-preview happens when dragging items during playback. \nIf set to [False] "
     "the playback is stopped."},
    {"IncludeRelatedCuesInCuePreview", true, true, true, 19, 518, 200, 11, "Include related Cues in preview",
     "Set whether to include link destination such as cue links and actions when previewing."},
    {"CurrentBusMap", true, true, true, 33, 507, 200, 119, "BusMap for new WorkUnit",
     "BusMap for a WorkUnit newly created"},
    {"CurrentDefaultValuePresetName", true, true, true},
    {"CurrentPassThroughSnapshot", false, false, true},
    {"HrtfQdpRebuildFlag", false, false, true},
};

using UserSettingsMetasTest = FullMetaFixture;

TEST_F(UserSettingsMetasTest, OwnTableHoldsEveryFieldWithItsSwitchesAndPresentation) {
    ExpectOwnFields(C::StaticType(), kRows);
    // A shown row carries its category and its display, nothing else; a hidden row nothing at all.
    const MetaInfo& own = GetClassTypeInfo(C::StaticType()).GetOwn();
    for (const ExpectedField& row : kRows) {
        EXPECT_EQ(own.FindOwnField(row.key)->GetAttributes().size(), row.order < 0 ? 0u : 2u) << row.key;
    }
}

TEST_F(UserSettingsMetasTest, OwnEntriesAnswerBeforeTheBases) {
    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    // The base object does not store its unique id; the user settings do.
    EXPECT_FALSE(GetClassTypeInfo(TwEmBase::StaticType()).GetField("EmUniqId").IsPersistent());
    EXPECT_TRUE(info.GetField("EmUniqId").IsPersistent());
    EXPECT_TRUE(info.GetField("VersionInfo").IsOmitIfDefault());
    EXPECT_FALSE(info.GetField("IsEdited").IsOmitIfDefault());
    EXPECT_TRUE(IsDerivedFrom(C::StaticType(), ITwEmFileInfo::StaticType()));
}

TEST_F(UserSettingsMetasTest, SelectPreviewTypeConvertsBetweenValueKeyAndText) {
    const TypeKey key = TypeKeyOf<C::SelectPreviewType>();
    const ExpectedEnumMember members[] = {{key, 0, "None", "None"},
                                          {key, 1, "Play", "Playback(Simple)"},
                                          {key, 2, "StopAndPlay", "Playback(Switched)"}};
    EXPECT_EQ(EnumTypeInfo::GetEnumTypeInfo(key).GetValues().size(), std::size(members));
    ExpectEnumMembers(members);
}

TEST_F(UserSettingsMetasTest, FreshSettingsWriteOnlyWhatIsStoredAndNotAtItsDefault) {
    auto object = CreateByName(kTypeName);
    const std::string xml = WriteXml(object.get());
    // Stored without the omit switch: written even at their defaults.
    for (const char* key : {"EmUniqId", "QgnOutputFlag", "QskInfoFileOutputFlag", "SelectPreviewType",
                            "AutoRepreviewFlag", "VersionControlIncludeChildItem"}) {
        EXPECT_TRUE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    // Omitted at their defaults, the non-empty default texts among them.
    for (const char* key :
         {"PostProcessOption", "CurrentDefaultValuePresetName", "CueSheetHierarchyOutputFlag",
          "IncludeRelatedCuesInCuePreview", "PostProcessUse", "VersionInfo"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
}

TEST_F(UserSettingsMetasTest, TransientFieldsAreNeverWrittenWhateverTheirValues) {
    RegisterBareRecordForTests<TwEmDspSetting>("TwEmDspSetting");
    RegisterBareRecordForTests<TwEmDspSettingSnapshot>("TwEmDspSettingSnapshot");
    auto object = CreateByName(kTypeName);
    auto* settings = static_cast<C*>(object.get());
    TwEmDspSetting setting;
    setting.SetName("Setting");
    TwEmDspSettingSnapshot snapshot;
    snapshot.SetName("Snapshot");
    settings->SetCurrentDspSetting(&setting);
    settings->SetCurrentDspSettingSnapshot(&snapshot);
    settings->SetCurrentPassThroughSnapshot(&snapshot);
    settings->SetRecentProjectPaths("a.tnwvproject");
    settings->SetCurrentConnectionMode(C::ConnectionMode::connectionMode_Profiler);
    settings->SetHrtfQdpRebuildFlag(true);
    settings->SetOldVersionInfo("1.0");
    settings->SetIsEdited(false);
    settings->SetUserSettingsFilePath("/tmp/user.tnwvuser");
    settings->SetBuildRootAbsolutePath("/tmp/build");
    settings->SetPostProcessOption("changed");
    const std::string xml = WriteXml(object.get());
    EXPECT_TRUE(WritesKey(xml, "CurrentDspSettingSnapshot")) << xml;
    EXPECT_TRUE(WritesKey(xml, "PostProcessOption")) << xml;
    for (const char* key :
         {"CurrentDspSetting", "CurrentPassThroughSnapshot", "RecentProjectPaths", "CurrentConnectionMode",
          "HrtfQdpRebuildFlag", "OldVersionInfo", "IsEdited", "UserSettingsFilePath", "BuildRootAbsolutePath",
          "CurrentDspSettingString", "BounceOutputPath", "CacheDirectory", "CurrentWorkUnit"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
}

TEST_F(UserSettingsMetasTest, DspSettingTextNamesTheSettingAndItsSnapshot) {
    struct Case {
        bool withSetting;
        bool withSnapshot;
        const char* expected;
    };
    const Case cases[] = {
        {false, false, "None"}, {true, false, "Mixing"}, {true, true, "Mixing/Quiet"}, {false, true, "None"}};
    TwEmDspSetting setting;
    setting.SetName("Mixing");
    TwEmDspSettingSnapshot snapshot;
    snapshot.SetName("Quiet");
    const Reflection::Field& field = GetClassTypeInfo(C::StaticType()).GetField("CurrentDspSettingString");
    for (const Case& c : cases) {
        auto object = CreateByName(kTypeName);
        auto* settings = static_cast<C*>(object.get());
        settings->SetCurrentDspSetting(c.withSetting ? &setting : nullptr);
        settings->SetCurrentDspSettingSnapshot(c.withSnapshot ? &snapshot : nullptr);
        EXPECT_EQ(field.GetValueAs<std::string>(object.get()), c.expected);
    }
}

TEST_F(UserSettingsMetasTest, ReadOnlyPathsCannotBeSetFromAFile) {
    auto object = CreateByName(kTypeName);
    auto* settings = static_cast<C*>(object.get());
    settings->SetBuildRootPath("Build");
    settings->SetQgnOutputFlag(false);
    settings->SetSelectPreviewType(C::SelectPreviewType::StopAndPlay);
    std::string xml = WriteXml(object.get());
    // A file naming a read-only key (written by hand or by another tool) does not change it.
    const std::string marker = " BuildRootPath=\"";
    const auto at = xml.find(marker);
    ASSERT_NE(at, std::string::npos) << xml;
    xml.insert(at, " BuildRootAbsolutePath=\"/elsewhere\" CacheDirectory=\"/cache\"");
    ReadBack<C> back = ReadXml<C>(xml);
    ASSERT_NE(back.object, nullptr) << xml;
    EXPECT_EQ(back.object->GetBuildRootPath(), "Build");
    EXPECT_FALSE(back.object->GetQgnOutputFlag());
    EXPECT_EQ(back.object->GetSelectPreviewType(), C::SelectPreviewType::StopAndPlay);
    EXPECT_EQ(back.object->GetBuildRootAbsolutePath(), "");
    EXPECT_EQ(back.object->GetCacheDirectory(), "");
}

TEST_F(UserSettingsMetasTest, ClassAttributesOfferTheBuildBusSendAndInformationCategories) {
    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    std::vector<int32_t> categories;
    for (Attribute* attribute :
         info.GetClassAttributes(TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
        categories.push_back(
            static_cast<TwAttributes::TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    EXPECT_EQ(categories, (std::vector<int32_t>{19, 33, 113}));
    const auto* drag = static_cast<const TwAttributes::TwDragDropAttribute*>(
        info.GetClassAttribute(TwAttributes::TwDragDropAttribute::StaticTypeKey(), false));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->GetKind(), 36);
    const auto* change =
        static_cast<const TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute*>(
            info.GetClassAttribute(
                TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), false));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->GetMode(), 32);
}

using UserSettingsTextsTest = TranslatedFullMetaFixture;

TEST_F(UserSettingsTextsTest, TextsAreTranslatedInTheClassContext) {
    const std::string context = ClassContext("TwEmUserSettings");
    const ClassTypeInfo& info = GetClassTypeInfo(C::StaticType());
    const auto* display = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("QgnOutputFlag", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(), Marked(context, "Export QGN File"));
    const auto* object = static_cast<const TwAttributes::TwObjectDisplayAttribute*>(
        info.GetClassAttribute(TwAttributes::TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetOrder(), 3);
    EXPECT_EQ(object->GetDisplayName().toStdString(), Marked(context, "UserSettings"));
    const auto* member = static_cast<const Vyrco::KoggQt::Attributes::LocalizeTextAttribute*>(
        EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<C::SelectPreviewType>())
            .GetValueAttribute(2, Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey()));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->GetDefaultText().toStdString(), Marked(context, "Playback(Switched)"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
