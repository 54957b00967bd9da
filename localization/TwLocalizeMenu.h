#pragma once

#include "localization/TwLocalizeLookup.h"

// Key enumerations of the main window's menu texts, dock-view names and build-validation errors.
//
// Each enumeration names one text catalog (its TypeKey is the catalog key) and its values are the
// ids of the catalog's entries; look texts up with TwLocalize::GetLocalizedMessage and its siblings
// (localization/TwLocalizeLookup.h).

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMenu {

/// Menu texts: MainMenu.
enum class MainMenu : int {
    File = 0,
    Edit = 1,
    View = 2,
    Layout = 3,
    Tool = 4,
    Script = 5,
    Build = 6,
    Preview = 7,
    Bounce = 8,
    Help = 9,
};

/// Menu texts: FileMenu.
enum class FileMenu : int {
    NewProject = 0,
    OpenProjectFile = 1,
    OpenRecentProjectFile = 2,
    BackupProjectFiles = 3,
    BackupAll = 4,
    BackupNotIncludingWaveformForSupport = 5,
    SaveProjectFilesAllFiles = 6,
    SaveCurrentFiles = 7,
    ImportFile = 10,
    ImportCueSheetCSV = 11,
    ImportAAFFile = 12,
    OpenProjectFileWithVerification = 13,
    ExportFile = 14,
    ExportCueSheetCSV = 15,
    Convert = 16,
    ConvertFolderNamesToCurrentToolLanguage = 17,
    VersionControl = 18,
    Settings = 19,
    Browser = 20,
    ShowInExplorer = 21,
    OpenVeskCueSheetBinaryOutputFolderWith = 22,
    Exit = 23,
};

/// Menu texts: EditMenu.
enum class EditMenu : int {
    NewObject = 0,
    Undo = 1,
    Redo = 2,
    Copy = 3,
    Cut = 4,
    Paste = 5,
    Duplicate = 6,
    Merge = 7,
    Delete = 8,
    SearchIn = 9,
    SearchEntireProject = 10,
    HighlightObjectInTree = 11,
    AddBookmark = 12,
    MidiAssign = 14,
    AddTag = 15,
    CreateNewTag = 16,
};

/// Menu texts: ViewMenu.
enum class ViewMenu : int {
    MovieWindow = 0,
    PreviewWindow = 1,
    SessionWindow = 2,
    VSTPluginManager = 3,
    EncodeManager = 4,
    PreviewGameVariablesWindow = 5,
    Mixer = 6,
    LaunchVyrVeskProfiler = 7,
    ProfilingVyrTonweave = 8,
    ProfilingYourAppWhileConnectedInGame = 9,
    MaterialPlayer = 10,
    OtherView = 11,
    Universe = 12,
    SequenceMarkerAutoGenerationSettingForWave = 13,
    ResetCurrentLayout = 14,
    SaveLayout = 15,
    SaveLayoutAs = 16,
    DeleteLayout = 17,
    LoadLayout = 18,
    OpenLayoutFolder = 19,
    RevertAllLayouts = 20,
    LockLayout = 21,
    UnlockLayout = 22,
    TimelineDetail = 23,
    MainView = 24,
    FullScreen = 25,
};

/// Menu texts: ToolMenu.
enum class ToolMenu : int {
    ToolSettings = 0,
    KeyBoardShortCut = 1,
    MIDIAssign = 2,
    MIDISettings = 3,
    SampleNumCalculator = 4,
};

/// Menu texts: BuildMenu.
enum class BuildMenu : int {
    BuildVeskCueSheetBinary = 0,
    BuildQGNOnly = 1,
    BuildLastBuildSettings = 2,
    BuildVeskSoundProgramBinary = 3,
};

/// Menu texts: PreviewMenu.
enum class PreviewMenu : int {
    Play = 0,
    Stop = 1,
    ForcedStopWithDSP = 2,
    StopSelectedCues = 3,
    PreviewPlaybackAtCueSelection = 4,
    None = 5,
    PlaybackSimple = 6,
    PlaybackSwitched = 7,
    BuildSelectedCues = 8,
    SinglePlayerPreview = 9,
    AutoRepreview = 10,
    PlayWaveformFile = 11,
    StopWaveformFile = 13,
    StartInGamePreview = 14,
    StopInGamePreview = 15,
    ResetPreviewer = 16,
    ResetMIDIParameter = 17,
    ShowPCPreviewerWindow = 18,
    HidePCPreviewerWindow = 19,
    PlaybackInBinaural = 20,
};

/// Menu texts: BounceMenu.
enum class BounceMenu : int {
    StartBounce = 0,
    StopBounce = 1,
    SetOutput = 2,
    CueBounce = 3,
    CueBounce6ch = 4,
    BounceSettings = 5,
};

/// Menu texts: HelpMenu.
enum class HelpMenu : int {
    OpenVyrZqv2ToolsUsersManualWebsite = 0,
    VyrTonweaveRevisionHistory = 1,
    CSVFormatReference = 2,
    OpenStartPage = 3,
    OpenVyrTechnicalSupportWebsite = 4,
    OpenDownloadDemoProjectJpWebsite = 5,
    OpenSearchZqv2DocumentJpWebsite = 6,
    OpenZqv2TipsJpWebsite = 7,
    OpenTutorialMoviesWebsite = 8,
    OpenZqv2PortalWebsite = 9,
    AboutSendingUsageStatistics = 10,
    AboutVyrTonweave = 11,
};

/// Menu texts: ViewWidgetName.
enum class ViewWidgetName : int {
    Detail = 0,
    Inspector = 1,
    TRISK = 2,
    PointList = 3,
    ListEditor = 4,
    ReferredList = 5,
    Timeline = 6,
    Materials = 7,
    ProjectTree = 8,
    WorkUnitsTree = 9,
    MaterialsTree = 10,
    Log = 11,
    Search = 12,
    Bookmark = 13,
    Mixer = 14,
    LevelMeter = 15,
    LoudnessMeter = 16,
    Category = 17,
    ParamPallet = 18,
    DUCKO = 19,
    QuickHelp = 20,
    StartPage = 21,
    SoundProgramEditor = 22,
    Scene = 23,
    Player = 24,
};

/// Menu texts: ViewTabName.
enum class ViewTabName : int {
    Cue = 0,
    Console = 1,
    SEQ = 2,
    VolumePitch = 3,
    Send = 4,
    VOICE = 5,
    EG = 6,
    Filter = 7,
    Pan = 8,
    N3DPos = 9,
    RepeatPredelay = 10,
    Track = 11,
    Selector = 12,
    Switch = 13,
    Random = 14,
    Action = 15,
    Block = 16,
    Sync = 17,
};

/// Menu texts: Message.
enum class Message : int {
    NameOfDestinationBusWillBeChanged = 0,
};

/// Menu texts: Warning.
enum class Warning : int {
    FileAlreadyExistsAtSpecifiedPathPress = 0,
    WorkUnitsFolderAlreadyExistsInSpecifiedPath = 1,
};

/// Menu texts: Error.
enum class Error : int {
    DuplicateCategoryNamePleaseChangeName = 0,
    DistanceAttenuationValuesMaxMinAreInvalid = 1,
    FailedToBuildQSKFileSameCue = 3,
    OverlappingCueIdCuePaths = 4,
    FailedToBuildQSKFileCueWith = 5,
    FailedToBuildQSKFileCueWith6 = 6,
    FailedToBuildQSKFileThereIs = 7,
    FailedToBuildQSKFilePleaseChange = 8,
    NotFoundBlockDestination = 9,
    CueLimitOfSubSequenceIsNot = 10,
    FilePathOfOutputQGNIsToo = 11,
    FilePathOfOutputQSKIsToo = 12,
    FilePathOfOutputQDPIsToo = 13,
    FilePathOfOutputQDPIsToo14 = 14,
    FilePathOfOutputKlqCacheIs = 15,
};

/// Builds the catalogs above and registers each under its enumeration's key, one complete catalog
/// after the other. Main thread, once at start-up (from RegisterAllTexts); a repeated call leaves the
/// catalogs registered first in place.
void RegisterTexts();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize::TwLocalizeMenu
