#include "object_model/attributes/InspectorCategoryTable.h"

#include <QCoreApplication>
#include <map>

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

namespace {

struct CategoryRow {
    int32_t number;
    const char* key;
    const char* name;
    const char* text;
};

// Number, key, name, English display text.
constexpr CategoryRow kCategoryRows[] = {
    {0, "BasicInfo", "BasicInfo", "Basic Info"},
    {10, "Name", "Name", "Name"},
    {11, "Comments", "Comments", "Comments"},
    {12, "Tag", "Tag", "Tag"},
    {13, "General", "General", "General"},
    {14, "InGamePreview", "In-Game Preview", "In-Game Preview"},
    {15, "MaterialOutputPort", "Output Port", "Output Port"},
    {16, "SpatialAudio", "Spatial Audio", "Spatial Audio"},
    {17, "BusConfiguration", "Bus Configuration", "Bus Configuration"},
    {18, "WaveFileChannelInterpretation", "Wavefile Channel Interpretation",
     "Wavefile Channel Interpretation"},
    {19, "Build", "Build", "Build"},
    {20, "ID", "ID", "ID"},
    {21, "Cue", "Cue", "Cue"},
    {22, "Track", "Track", "Track"},
    {23, "WaveformRegion", "Waveform Region", "Waveform Region"},
    {24, "Volume", "Volume", "Volume"},
    {25, "Pitch", "Pitch", "Pitch"},
    {26, "PanType", "Pan Type", "Pan Type"},
    {27, "Pan51", "Pan", "Pan"},
    {28, "_3DPositioning", "3D Positioning", "3D Positioning"},
    {29, "Filter", "Filter", "Filter"},
    {30, "DUCKO", "DUCKO", "DUCKO"},
    {31, "TRISK", "TRISK", "TRISK"},
    {32, "Priority", "Priority", "Priority"},
    {33, "BusSend", "Bus Send", "Bus Send"},
    {34, "Mix", "Mix", "Mix"},
    {35, "Block", "Block", "Block"},
    {36, "Marker", "Marker", "Marker"},
    {37, "Action", "Action", "Action"},
    {38, "SelectorLabel", "Selector Label", "Selector Label"},
    {39, "TrackTransition", "Track Transition", "Track Transition"},
    {40, "BeatSync", "Beat Sync", "Beat Sync"},
    {41, "TimingControl", "Timing Control", "Timing Control"},
    {42, "SpecialPlayback", "Special Playback", "Special Playback"},
    {43, "GameVariable", "Game Variable", "Game Variable"},
    {44, "Material", "Material", "Material"},
    {45, "ParameterPallet", "Parameter Pallet", "Parameter Pallet"},
    {46, "Duration", "Duration", "Duration"},
    {47, "ExternalCue", "External Cue", "External Cue"},
    {48, "Encryption", "Encryption", "Encryption"},
    {49, "Encode", "Encode", "Encode"},
    {50, "AdditionalSettingOfContents", "Additional Setting of Contents", "Additional Setting of Contents"},
    {51, "CharacterCode", "Character Code", "Character Code"},
    {52, "Oscillator", "Oscillator", "Oscillator"},
    {53, "Trim", "Trimming", "Trimming"},
    {54, "Fade", "Fade", "Fade"},
    {55, "Instrument", "Instrument", "Instrument"},
    {56, "MIDI", "MIDI", "MIDI"},
    {57, "SoundProgramBank", "SoundProgramBank", "SoundProgramBank"},
    {58, "SoundProgram", "SoundProgram", "SoundProgram"},
    {59, "SoundProgramKeyGroup", "SoundProgramKeyGroup", "SoundProgramKeyGroup"},
    {60, "ParameterAction", "ParameterTriggeredAction", "Parameter-triggered Action"},
    {61, "StopAction", "StopAction", "StopAction"},
    {62, "VoicePool", "Voice Pool", "Voice Pool"},
    {63, "EQ_Mode", "EQ Mode", "EQ Mode"},
    {64, "EQ1", "EQ 1", "EQ 1"},
    {65, "EQ2", "EQ 2", "EQ 2"},
    {66, "EQ3", "EQ 3", "EQ 3"},
    {67, "EQ4", "EQ 4", "EQ 4"},
    {68, "Tap0", "Tap 0", "Tap 0"},
    {69, "Tap1", "Tap 1", "Tap 1"},
    {70, "Tap2", "Tap 2", "Tap 2"},
    {71, "Tap3", "Tap 3", "Tap 3"},
    {72, "Tap4", "Tap 4", "Tap 4"},
    {73, "EarlyRefleotionPattern", "Early Reflection Pattern", "Early Reflection Pattern"},
    {74, "Filter01", "Filter 01", "Filter 01"},
    {75, "Filter02", "Filter 02", "Filter 02"},
    {76, "Filter03", "Filter 03", "Filter 03"},
    {77, "Filter04", "Filter 04", "Filter 04"},
    {78, "Filter05", "Filter 05", "Filter 05"},
    {79, "Filter06", "Filter 06", "Filter 06"},
    {80, "Filter07", "Filter 07", "Filter 07"},
    {81, "Filter08", "Filter 08", "Filter 08"},
    {82, "Filter09", "Filter 09", "Filter 09"},
    {83, "Filter10", "Filter 10", "Filter 10"},
    {84, "Filter11", "Filter 11", "Filter 11"},
    {85, "Filter12", "Filter 12", "Filter 12"},
    {86, "Filter13", "Filter 13", "Filter 13"},
    {87, "Filter14", "Filter 14", "Filter 14"},
    {88, "Filter15", "Filter 15", "Filter 15"},
    {89, "Filter16", "Filter 16", "Filter 16"},
    {90, "Filter17", "Filter 17", "Filter 17"},
    {91, "Filter18", "Filter 18", "Filter 18"},
    {92, "Filter19", "Filter 19", "Filter 19"},
    {93, "Filter20", "Filter 20", "Filter 20"},
    {94, "Filter21", "Filter 21", "Filter 21"},
    {95, "Filter22", "Filter 22", "Filter 22"},
    {96, "Filter23", "Filter 23", "Filter 23"},
    {97, "Filter24", "Filter 24", "Filter 24"},
    {98, "Filter25", "Filter 25", "Filter 25"},
    {99, "Filter26", "Filter 26", "Filter 26"},
    {100, "Filter27", "Filter 27", "Filter 27"},
    {101, "Filter28", "Filter 28", "Filter 28"},
    {102, "Filter29", "Filter 29", "Filter 29"},
    {103, "Filter30", "Filter 30", "Filter 30"},
    {104, "Filter31", "Filter 31", "Filter 31"},
    {105, "Filter32", "Filter 32", "Filter 32"},
    {106, "EffectParam", "Effect Param", "Effect Param"},
    {107, "LipSync", "Lip Sync", "Lip Sync"},
    {108, "VeskExConfig", "VeskEx Config", "VeskEx Config"},
    {109, "KlqConfig", "Klq Config", "Klq Config"},
    {110, "OskelConfig", "Oskel Config", "Oskel Config"},
    {111, "ForPreview", "For Preview", "For Preview"},
    {112, "ForPlatformSpecific", "For Platform Specific", "For Platform Specific"},
    {113, "Information", "Information", "Information"},
    {114, "Other", "Other", "Other"},
};

// Function-local so that the table exists whenever it is first used, independent of the order in
// which the static objects of the program are constructed.
std::map<int32_t, CategoryEntry>& Table() {
    static std::map<int32_t, CategoryEntry> table;
    return table;
}

const QString& EmptyQString() {
    static const QString empty;
    return empty;
}

const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

}  // namespace

void BuildCategoryTable() {
    auto& table = Table();
    if (!table.empty()) {
        return;
    }
    for (const CategoryRow& row : kCategoryRows) {
        CategoryEntry entry{row.number, row.key, row.name, QCoreApplication::translate("QObject", row.text),
                            QCoreApplication::translate("QObject", "")};
        table.emplace(row.number, std::move(entry));  // a repeated number keeps its first entry
    }
}

void ClearCategoryTable() {
    Table().clear();
}

std::size_t GetCategoryCount() noexcept {
    return Table().size();
}

const CategoryEntry* FindCategory(int32_t number) noexcept {
    const auto& table = Table();
    const auto found = table.find(number);
    return found == table.end() ? nullptr : &found->second;
}

const QString& GetCategoryText(int32_t number) noexcept {
    const CategoryEntry* entry = FindCategory(number);
    return entry == nullptr ? EmptyQString() : entry->text;
}

const QString& GetCategorySubText(int32_t number) noexcept {
    const CategoryEntry* entry = FindCategory(number);
    return entry == nullptr ? EmptyQString() : entry->subText;
}

const std::string& GetCategoryKey(int32_t number) noexcept {
    const CategoryEntry* entry = FindCategory(number);
    return entry == nullptr ? EmptyString() : entry->key;
}

const std::string& GetCategoryName(int32_t number) noexcept {
    const CategoryEntry* entry = FindCategory(number);
    return entry == nullptr ? EmptyString() : entry->name;
}

int32_t FindCategoryByKey(std::string_view key) noexcept {
    for (const auto& [number, entry] : Table()) {
        if (entry.key == key) {
            return number;
        }
    }
    return -1;
}

int32_t GetPropertyGridCategory(int32_t number) noexcept {
    return GetCategoryName(number).empty() ? kOtherCategory : number;
}

QString GetCategoryIconPath(int32_t number) {
    return QStringLiteral(":listeditor/images/listeditor/%1.png")
        .arg(QString::fromStdString(GetCategoryKey(number)));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
