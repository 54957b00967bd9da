#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// The inspector categories, named after the keys of their table rows ("_3DPositioning" and "EQ_Mode"
// read Positioning3D and EqMode). TwCategoryDisplayAttribute holds the number.
enum class InspectorCategory : int32_t {
    BasicInfo = 0,
    Name = 10,
    Comments = 11,
    Tag = 12,
    General = 13,
    InGamePreview = 14,
    MaterialOutputPort = 15,
    SpatialAudio = 16,
    BusConfiguration = 17,
    WaveFileChannelInterpretation = 18,
    Build = 19,
    ID = 20,
    Cue = 21,
    Track = 22,
    WaveformRegion = 23,
    Volume = 24,
    Pitch = 25,
    PanType = 26,
    Pan51 = 27,
    Positioning3D = 28,
    Filter = 29,
    DUCKO = 30,
    TRISK = 31,
    Priority = 32,
    BusSend = 33,
    Mix = 34,
    Block = 35,
    Marker = 36,
    Action = 37,
    SelectorLabel = 38,
    TrackTransition = 39,
    BeatSync = 40,
    TimingControl = 41,
    SpecialPlayback = 42,
    GameVariable = 43,
    Material = 44,
    ParameterPallet = 45,
    Duration = 46,
    ExternalCue = 47,
    Encryption = 48,
    Encode = 49,
    AdditionalSettingOfContents = 50,
    CharacterCode = 51,
    Oscillator = 52,
    Trim = 53,
    Fade = 54,
    Instrument = 55,
    MIDI = 56,
    SoundProgramBank = 57,
    SoundProgram = 58,
    SoundProgramKeyGroup = 59,
    ParameterAction = 60,
    StopAction = 61,
    VoicePool = 62,
    EqMode = 63,
    EQ1 = 64,
    EQ2 = 65,
    EQ3 = 66,
    EQ4 = 67,
    Tap0 = 68,
    Tap1 = 69,
    Tap2 = 70,
    Tap3 = 71,
    Tap4 = 72,
    EarlyRefleotionPattern = 73,
    Filter01 = 74,
    Filter02 = 75,
    Filter03 = 76,
    Filter04 = 77,
    Filter05 = 78,
    Filter06 = 79,
    Filter07 = 80,
    Filter08 = 81,
    Filter09 = 82,
    Filter10 = 83,
    Filter11 = 84,
    Filter12 = 85,
    Filter13 = 86,
    Filter14 = 87,
    Filter15 = 88,
    Filter16 = 89,
    Filter17 = 90,
    Filter18 = 91,
    Filter19 = 92,
    Filter20 = 93,
    Filter21 = 94,
    Filter22 = 95,
    Filter23 = 96,
    Filter24 = 97,
    Filter25 = 98,
    Filter26 = 99,
    Filter27 = 100,
    Filter28 = 101,
    Filter29 = 102,
    Filter30 = 103,
    Filter31 = 104,
    Filter32 = 105,
    EffectParam = 106,
    LipSync = 107,
    VeskExConfig = 108,
    KlqConfig = 109,
    OskelConfig = 110,
    ForPreview = 111,
    ForPlatformSpecific = 112,
    Information = 113,
    Other = 114,
};

// One inspector category: the number that TwCategoryDisplayAttribute holds, the key that names the
// group icon, the English name (the group's identity) and the display text translated at start-up.
struct CategoryEntry {
    int32_t number = 0;
    std::string key;
    std::string name;
    QString text;
    QString subText;
};

// The inspector category table: built once at start-up on the main thread, read-only until it is
// cleared at shut-down; the look-ups may then run on any thread. Look-ups of a number the table does
// not hold give the empty value.

// Builds the table (translating the texts in the "QObject" context) unless it already holds entries.
void BuildCategoryTable();
// Empties the table.
void ClearCategoryTable();
// Number of entries.
std::size_t GetCategoryCount() noexcept;
// The entry of number, or null. The pointer stays valid until the table is cleared.
const CategoryEntry* FindCategory(int32_t number) noexcept;
const QString& GetCategoryText(int32_t number) noexcept;
const QString& GetCategorySubText(int32_t number) noexcept;
const std::string& GetCategoryKey(int32_t number) noexcept;
const std::string& GetCategoryName(int32_t number) noexcept;
// The number of the first entry in number order whose key equals key exactly; -1 when none.
int32_t FindCategoryByKey(std::string_view key) noexcept;

// The category of fields without a category, or whose category has no name, in the property grid.
inline constexpr int32_t kOtherCategory = static_cast<int32_t>(InspectorCategory::Other);
// The list-view group number of a field without category.
inline constexpr int32_t kNoCategoryListGroup = 9799;

// The property-grid group of a field of category number: the number itself when the table names it,
// else kOtherCategory.
int32_t GetPropertyGridCategory(int32_t number) noexcept;
// The resource path of a category group's icon.
QString GetCategoryIconPath(int32_t number);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
