#include <gtest/gtest.h>

#include "core/utility/TwSearchObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using S = TwSearchObjectUtility;

class TwSearchObjectUtilityTreeTest : public Testing::ProjectTreeFixture {
protected:
    // Game / WorkUnits / { WU_A, A_Files / { WU_B, Deep / { WU_C } } }, plus Globals and settings.
    void SetUp() override {
        root = NewRoot();
        global = Add<TwEmGlobalFolder>(root, "Globals");
        workUnits = Add<TwEmWorkUnitFolder>(root, "WorkUnits");
        unitA = Add<TwEmWorkUnit>(workUnits, "WU_A");
        auto* files = Add<TwEmWorkUnitSubFolder>(workUnits, "A_Files");
        unitB = Add<TwEmWorkUnit>(files, "WU_B");
        auto* deep = Add<TwEmWorkUnitSubFolder>(files, "Deep");
        unitC = Add<TwEmWorkUnit>(deep, "WU_C");
        fileA = Add<TwEmWorkUnitFile>(workUnits, "WU_A_File");
        settings = Add<TwEmUserSettings>(root, "UserSettings");
    }

    TwEmTonweaveV2Root* root = nullptr;
    TwEmGlobalFolder* global = nullptr;
    TwEmWorkUnitFolder* workUnits = nullptr;
    TwEmWorkUnit* unitA = nullptr;
    TwEmWorkUnit* unitB = nullptr;
    TwEmWorkUnit* unitC = nullptr;
    TwEmWorkUnitFile* fileA = nullptr;
    TwEmUserSettings* settings = nullptr;
};

TEST_F(TwSearchObjectUtilityTreeTest, WorkUnitsAreFoundInSubFoldersAtAnyDepthFromTheRootOnly) {
    EXPECT_EQ(S::GetAllWorkUnit(root), (std::vector<TwEmWorkUnit*>{unitA, unitB, unitC}));
    EXPECT_EQ(S::GetAllWorkUnit(workUnits), (std::vector<TwEmWorkUnit*>{unitA, unitB, unitC}));
    EXPECT_TRUE(S::GetAllWorkUnit(unitA).empty());
    EXPECT_TRUE(S::GetAllWorkUnit(global).empty());
    EXPECT_EQ(S::GetWorkUnitFiles(root), std::vector<TwEmWorkUnitFile*>{fileA});
    EXPECT_EQ(S::GetWorkUnitRootFolder(root), workUnits);
    EXPECT_EQ(S::GetWorkUnitFolderList(root).size(), 3u);
    // Nothing inside a work unit counts, even a folder.
    Add<TwEmWorkUnitFolder>(unitA, "Stray");
    EXPECT_EQ(S::GetWorkUnitFolderList(root).size(), 3u);
}

TEST_F(TwSearchObjectUtilityTreeTest, CueSheetsInReferenceFoldersOrInsideCueSheetsAreLeftOut) {
    auto* folder = Add<TwEmCueSheetFolder>(unitA, "Sheets");
    auto* first = Add<TwEmCueSheet>(folder, "First");
    Add<TwEmCueSheet>(first, "Nested");
    auto* references = Add<TwEmReferenceFolder>(unitA, "References");
    Add<TwEmCueSheet>(references, "Referenced");
    auto* second = Add<TwEmCueSheet>(unitC, "Second");
    EXPECT_EQ(S::GetAllCueSheet(root), (std::vector<TwEmCueSheet*>{first, second}));
    EXPECT_TRUE(S::GetAllCueSheet(unitA).empty());
}

TEST_F(TwSearchObjectUtilityTreeTest, UnitFileMatchesByInfoPathFolderBeforeName) {
    unitA->SetWorkUnitAbsolutePath("/data/Game/WorkUnits/WU_A/WU_A.tnwvwu");
    auto* named = Add<TwEmMaterialInfoFile>(workUnits, "WU_A_MaterialInfo");
    named->SetMaterialInfoPathAbsolutePath("/elsewhere/WU_A_MaterialInfo.xml");
    auto* located = Add<TwEmMaterialInfoFile>(workUnits, "Other");
    located->SetMaterialInfoPathAbsolutePath("/data/Game/WorkUnits/WU_A/MaterialInfo.xml");
    EXPECT_EQ(S::GetWorkUnitMaterialInfoFile(unitA), located);
    located->SetMaterialInfoPathAbsolutePath("/data/Game/Other/MaterialInfo.xml");
    EXPECT_EQ(S::GetWorkUnitMaterialInfoFile(unitA), named);
    EXPECT_EQ(S::GetWorkUnitMaterialInfoFile(unitB), nullptr);
    EXPECT_EQ(S::GetWorkUnitMaterialInfoFile(nullptr), nullptr);
}

TEST_F(TwSearchObjectUtilityTreeTest, MaterialInfoFileForAUnitFollowsItsManagedFlag) {
    auto* infoFolder = Add<TwEmMaterialInfoFolder>(root, "MaterialInfo");
    auto* projectFile = Add<TwEmMaterialInfoFile>(infoFolder, "ProjectMaterialInfo");
    auto* unitFile = Add<TwEmMaterialInfoFile>(workUnits, "WU_A_MaterialInfo");
    EXPECT_EQ(S::GetMaterialInfoFile(root), projectFile);
    EXPECT_EQ(S::GetMaterialInfoFileFor(unitA), projectFile);
    EXPECT_EQ(S::GetMaterialInfoFileFor(unitA, root), projectFile);
    unitA->SetUseWorkUnitManagedMaterials(true);
    EXPECT_EQ(S::GetMaterialInfoFileFor(unitA), unitFile);
    EXPECT_EQ(S::GetMaterialInfoFileFor(unitA, root), unitFile);
    EXPECT_EQ(S::GetMaterialInfoFileFor(nullptr), nullptr);
    EXPECT_EQ(S::GetAllMaterialInfoFiles(unitC), (std::vector<TwEmMaterialInfoFile*>{unitFile}));
    EXPECT_EQ(S::GetAllMaterialInfoFiles(root), (std::vector<TwEmMaterialInfoFile*>{projectFile, unitFile}));
}

TEST_F(TwSearchObjectUtilityTreeTest, UnitsUsingAMaterialInfoFile) {
    auto* infoFolder = Add<TwEmMaterialInfoFolder>(root, "MaterialInfo");
    auto* projectFile = Add<TwEmMaterialInfoFile>(infoFolder, "ProjectMaterialInfo");
    auto* unitFile = Add<TwEmMaterialInfoFile>(workUnits, "WU_B_MaterialInfo");
    unitB->SetUseWorkUnitManagedMaterials(true);
    unitB->SetMaterialAbsolutePath("/data/B/Materials");

    // A unit's own file whose root path names no unit stands for every unit.
    unitFile->SetMaterialRootAbsolutePath("/data/Nobody/Materials");
    EXPECT_EQ(S::GetWorkUnitListUsingMaterialInfoFile(unitFile), (std::vector<TwEmWorkUnit*>{unitA, unitB, unitC}));
    unitFile->SetMaterialRootAbsolutePath("/data/B/Materials");
    EXPECT_EQ(S::GetWorkUnitListUsingMaterialInfoFile(unitFile), std::vector<TwEmWorkUnit*>{unitB});
    EXPECT_EQ(S::GetWorkUnitListUsingMaterialInfoFile(projectFile), (std::vector<TwEmWorkUnit*>{unitA, unitC}));
    EXPECT_TRUE(S::GetWorkUnitListUsingMaterialInfoFile(nullptr).empty());
}

TEST_F(TwSearchObjectUtilityTreeTest, DefaultValuePresetIsTheFirstChildOfTheSelectedName) {
    auto* presets = Add<TwEmBasePresetFolder>(root, "Presets");
    settings->SetCurrentDefaultValuePresetName("Loud");
    auto* loud = Add<TwEmDefaultValuePreset>(presets, "Loud");
    Add<TwEmDefaultValuePreset>(presets, "Loud");
    EXPECT_EQ(S::GetCurrentDefaultValuePreset(root), loud);
    // A folder of the same name ahead of it hides the preset.
    auto* other = NewRoot();
    Add<TwEmUserSettings>(other, "UserSettings")->SetCurrentDefaultValuePresetName("Loud");
    auto* otherPresets = Add<TwEmBasePresetFolder>(other, "Presets");
    Add<TwEmBasePresetFolder>(otherPresets, "Loud");
    Add<TwEmDefaultValuePreset>(otherPresets, "Loud");
    EXPECT_EQ(S::GetCurrentDefaultValuePreset(other), nullptr);
    EXPECT_EQ(S::GetCurrentDefaultValuePreset(nullptr), nullptr);
}

TEST_F(TwSearchObjectUtilityTreeTest, SpeakerSettingOfThePreviewTargetWinsOverTheGlobalOnes) {
    auto* speakers = Add<TwEmSpeakerSettingFolder>(global, "Speakers");
    auto* firstSpeaker = Add<TwEmSpeakerSetting>(speakers, "Stereo");
    auto* surround = Add<TwEmSpeakerSetting>(speakers, "Surround");
    auto* config = Add<TwEmTargetConfigPc>(global, "PC");
    settings->SetCurrentPreviewTargetConfig(config);
    EXPECT_EQ(S::GetCurrentSpeakerSetting(root), firstSpeaker);
    config->SetSpeakerSetting(surround);
    EXPECT_EQ(S::GetCurrentSpeakerSetting(root), surround);
    EXPECT_EQ(S::GetCurrentSpeakerSetting(nullptr), nullptr);
}

TEST_F(TwSearchObjectUtilityTreeTest, BusMapFolderWithAndWithoutItsSubFolder) {
    EXPECT_EQ(S::GetBusMapFolder(root, false), nullptr);
    auto* rootFolder = Add<TwEmBusMapRootFolder>(global, "BusMaps");
    EXPECT_EQ(S::GetBusMapFolder(root, false), rootFolder);
    EXPECT_EQ(S::GetBusMapFolder(root, true), nullptr);
    auto* sub = Add<TwEmBusMapFolder>(rootFolder, "Maps");
    EXPECT_EQ(S::GetBusMapFolder(root, true), sub);
    // From inside the project the root is found above.
    EXPECT_EQ(S::GetBusMapFolder(unitC, true), sub);
}

TEST_F(TwSearchObjectUtilityTreeTest, StreamRootIsTheFirstFlaggedFolderOfAnUnbrokenSubFolderChain) {
    auto* a = Add<TwEmWaveformSubFolder>(root, "A");
    auto* b = Add<TwEmWaveformSubFolder>(a, "B");
    auto* c = Add<TwEmWaveformSubFolder>(b, "C");
    auto* wave = Add<TwEmWaveform>(c, "wave");
    a->SetStreamQdpRoot(true);
    EXPECT_EQ(S::GetStreamQdpRootFolder(wave), a);
    c->SetStreamQdpRoot(true);
    EXPECT_EQ(S::GetStreamQdpRootFolder(wave), c);
    // The object itself does not count.
    EXPECT_EQ(S::GetStreamQdpRootFolder(c), a);

    auto* top = Add<TwEmWaveformSubFolder>(root, "Top");
    top->SetStreamQdpRoot(true);
    auto* plain = Add<TwEmWaveformFolder>(top, "Plain");
    auto* below = Add<TwEmWaveformSubFolder>(plain, "Below");
    EXPECT_EQ(S::GetStreamQdpRootFolder(Add<TwEmWaveform>(below, "w")), nullptr);
}

TEST_F(TwSearchObjectUtilityTreeTest, PreviewSettingMapsByIdInEitherOrExactByteOrder) {
    auto* config = Add<TwEmTargetConfigPc>(global, "PC");
    vyr_uuid id;
    id.FromString("00112233-4455-6677-8899-aabbccddeeff");
    config->SetEmUniqId(id);
    vyr_uuid swapped;
    vyr_uuid::SwapByteOrder(id, swapped);

    auto* mapFolder = Add<TwEmTargetPreviewSettingMapFolder>(settings, "Maps");
    auto* group = Add<TwEmTargetPreviewSettingMapFolder>(mapFolder, "Group");
    auto* deepMap = Add<TwEmTargetPreviewSettingMap>(group, "Deep");
    auto* preview = Add<TwEmTargetPreviewSettingPc>(settings, "PreviewPc");
    deepMap->SetTargetConfigUniqId(id);
    deepMap->SetPreviewSettings(preview);
    auto* swappedMap = Add<TwEmTargetPreviewSettingMap>(mapFolder, "Swapped");
    swappedMap->SetTargetConfigUniqId(swapped);

    // Direct children only, either byte order.
    EXPECT_EQ(S::GetTargetPreviewSettingMap(root, config), swappedMap);
    // Any depth, stored byte order only.
    EXPECT_EQ(S::GetPreviewSettingOfTargetConfig(root, config), preview);
    deepMap->SetTargetConfigUniqId(swapped);
    EXPECT_EQ(S::GetPreviewSettingOfTargetConfig(root, config), nullptr);
    EXPECT_EQ(S::GetPreviewSettingOfTargetConfig(root, nullptr), nullptr);
}

TEST_F(TwSearchObjectUtilityTreeTest, SoundProgramBanksPairWithTheirMaterialInfoFiles) {
    auto* instruments = Add<TwEmSoundInstrumentFolder>(unitA, "Instruments");
    auto* bank = Add<TwEmSoundProgramBank>(instruments, "Piano");
    auto* sub = Add<TwEmMaterialInfoFolder>(instruments, "Infos");
    auto* file = Add<TwEmMaterialInfoFile>(sub, "Piano_MaterialInfo");
    EXPECT_EQ(S::GetSoundProgramBankMaterialInfoFile(bank), file);
    EXPECT_EQ(S::GetSoundProgramBankOfMaterialInfoFile(file), bank);
    // The bank must be a direct child of the instrument folder.
    auto* other = Add<TwEmSoundInstrumentFolder>(unitA, "Others");
    Add<TwEmSoundProgramBank>(Add<TwEmMaterialInfoFolder>(other, "Banks"), "Drums");
    EXPECT_EQ(S::GetSoundProgramBankOfMaterialInfoFile(Add<TwEmMaterialInfoFile>(other, "Drums_MaterialInfo")),
              nullptr);
    // A file without the suffix stands for the bank of its whole name.
    auto* plain = Add<TwEmMaterialInfoFile>(instruments, "Piano");
    EXPECT_EQ(S::GetSoundProgramBankOfMaterialInfoFile(plain), bank);
    EXPECT_EQ(S::GetSoundProgramBankMaterialInfoFile(Add<TwEmSoundProgramBank>(unitA, "Loose")), nullptr);
    EXPECT_EQ(S::GetSoundProgramBankOfMaterialInfoFile(nullptr), nullptr);
}

TEST_F(TwSearchObjectUtilityTreeTest, OwnersAndTheTreeRoot) {
    auto* sheet = Add<TwEmCueSheet>(unitA, "Sheet");
    auto* cue = Add<TwEmCueSynthCue>(sheet, "Cue");
    auto* inner = Add<TwEmCueSynthCue>(cue, "Inner");
    EXPECT_EQ(S::GetOwnerCueSheet(inner), sheet);
    EXPECT_EQ(S::GetOwnerCueSheet(sheet), sheet);
    EXPECT_EQ(S::GetOwnerCue(inner), inner);
    EXPECT_EQ(S::GetOwnerCue(sheet), nullptr);
    EXPECT_EQ(S::GetTreeRoot(inner), root);
    EXPECT_EQ(S::GetTreeRoot(root), root);
    EXPECT_EQ(S::GetTreeRoot(nullptr), nullptr);
    EXPECT_EQ(S::GetUserSettings(root), settings);
    EXPECT_EQ(S::GetUserSettings(workUnits), nullptr);
    auto* language = Add<TwEmLanguageSetting>(global, "Japanese");
    settings->SetCurrentLanguageSetting(language);
    EXPECT_EQ(S::GetCurrentLanguageSetting(root), language);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
