#include "object_model/attributes/InspectorCategoryTable.h"

#include <QCoreApplication>
#include <map>

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

namespace {

struct CategoryRow {
    InspectorCategory category;
    const char* key;
    const char* name;
    const char* text;
};

// Category, key, name, English display text.
constexpr CategoryRow kCategoryRows[] = {
    {InspectorCategory::BasicInfo, "BasicInfo", "BasicInfo", "Basic Info"},
    {InspectorCategory::Name, "Name", "Name", "Name"},
    {InspectorCategory::Comments, "Comments", "Comments", "Comments"},
    {InspectorCategory::Tag, "Tag", "Tag", "Tag"},
    {InspectorCategory::General, "General", "General", "General"},
    {InspectorCategory::InGamePreview, "InGamePreview", "In-Game Preview", "In-Game Preview"},
    {InspectorCategory::MaterialOutputPort, "MaterialOutputPort", "Output Port", "Output Port"},
    {InspectorCategory::SpatialAudio, "SpatialAudio", "Spatial Audio", "Spatial Audio"},
    {InspectorCategory::BusConfiguration, "BusConfiguration", "Bus Configuration", "Bus Configuration"},
    {InspectorCategory::WaveFileChannelInterpretation, "WaveFileChannelInterpretation",
     "Wavefile Channel Interpretation", "Wavefile Channel Interpretation"},
    {InspectorCategory::Build, "Build", "Build", "Build"},
    {InspectorCategory::ID, "ID", "ID", "ID"},
    {InspectorCategory::Cue, "Cue", "Cue", "Cue"},
    {InspectorCategory::Track, "Track", "Track", "Track"},
    {InspectorCategory::WaveformRegion, "WaveformRegion", "Waveform Region", "Waveform Region"},
    {InspectorCategory::Volume, "Volume", "Volume", "Volume"},
    {InspectorCategory::Pitch, "Pitch", "Pitch", "Pitch"},
    {InspectorCategory::PanType, "PanType", "Pan Type", "Pan Type"},
    {InspectorCategory::Pan51, "Pan51", "Pan", "Pan"},
    {InspectorCategory::Positioning3D, "_3DPositioning", "3D Positioning", "3D Positioning"},
    {InspectorCategory::Filter, "Filter", "Filter", "Filter"},
    {InspectorCategory::DUCKO, "DUCKO", "DUCKO", "DUCKO"},
    {InspectorCategory::TRISK, "TRISK", "TRISK", "TRISK"},
    {InspectorCategory::Priority, "Priority", "Priority", "Priority"},
    {InspectorCategory::BusSend, "BusSend", "Bus Send", "Bus Send"},
    {InspectorCategory::Mix, "Mix", "Mix", "Mix"},
    {InspectorCategory::Block, "Block", "Block", "Block"},
    {InspectorCategory::Marker, "Marker", "Marker", "Marker"},
    {InspectorCategory::Action, "Action", "Action", "Action"},
    {InspectorCategory::SelectorLabel, "SelectorLabel", "Selector Label", "Selector Label"},
    {InspectorCategory::TrackTransition, "TrackTransition", "Track Transition", "Track Transition"},
    {InspectorCategory::BeatSync, "BeatSync", "Beat Sync", "Beat Sync"},
    {InspectorCategory::TimingControl, "TimingControl", "Timing Control", "Timing Control"},
    {InspectorCategory::SpecialPlayback, "SpecialPlayback", "Special Playback", "Special Playback"},
    {InspectorCategory::GameVariable, "GameVariable", "Game Variable", "Game Variable"},
    {InspectorCategory::Material, "Material", "Material", "Material"},
    {InspectorCategory::ParameterPallet, "ParameterPallet", "Parameter Pallet", "Parameter Pallet"},
    {InspectorCategory::Duration, "Duration", "Duration", "Duration"},
    {InspectorCategory::ExternalCue, "ExternalCue", "External Cue", "External Cue"},
    {InspectorCategory::Encryption, "Encryption", "Encryption", "Encryption"},
    {InspectorCategory::Encode, "Encode", "Encode", "Encode"},
    {InspectorCategory::AdditionalSettingOfContents, "AdditionalSettingOfContents",
     "Additional Setting of Contents", "Additional Setting of Contents"},
    {InspectorCategory::CharacterCode, "CharacterCode", "Character Code", "Character Code"},
    {InspectorCategory::Oscillator, "Oscillator", "Oscillator", "Oscillator"},
    {InspectorCategory::Trim, "Trim", "Trimming", "Trimming"},
    {InspectorCategory::Fade, "Fade", "Fade", "Fade"},
    {InspectorCategory::Instrument, "Instrument", "Instrument", "Instrument"},
    {InspectorCategory::MIDI, "MIDI", "MIDI", "MIDI"},
    {InspectorCategory::SoundProgramBank, "SoundProgramBank", "SoundProgramBank", "SoundProgramBank"},
    {InspectorCategory::SoundProgram, "SoundProgram", "SoundProgram", "SoundProgram"},
    {InspectorCategory::SoundProgramKeyGroup, "SoundProgramKeyGroup", "SoundProgramKeyGroup",
     "SoundProgramKeyGroup"},
    {InspectorCategory::ParameterAction, "ParameterAction", "ParameterTriggeredAction",
     "Parameter-triggered Action"},
    {InspectorCategory::StopAction, "StopAction", "StopAction", "StopAction"},
    {InspectorCategory::VoicePool, "VoicePool", "Voice Pool", "Voice Pool"},
    {InspectorCategory::EqMode, "EQ_Mode", "EQ Mode", "EQ Mode"},
    {InspectorCategory::EQ1, "EQ1", "EQ 1", "EQ 1"},
    {InspectorCategory::EQ2, "EQ2", "EQ 2", "EQ 2"},
    {InspectorCategory::EQ3, "EQ3", "EQ 3", "EQ 3"},
    {InspectorCategory::EQ4, "EQ4", "EQ 4", "EQ 4"},
    {InspectorCategory::Tap0, "Tap0", "Tap 0", "Tap 0"},
    {InspectorCategory::Tap1, "Tap1", "Tap 1", "Tap 1"},
    {InspectorCategory::Tap2, "Tap2", "Tap 2", "Tap 2"},
    {InspectorCategory::Tap3, "Tap3", "Tap 3", "Tap 3"},
    {InspectorCategory::Tap4, "Tap4", "Tap 4", "Tap 4"},
    {InspectorCategory::EarlyRefleotionPattern, "EarlyRefleotionPattern", "Early Reflection Pattern",
     "Early Reflection Pattern"},
    {InspectorCategory::Filter01, "Filter01", "Filter 01", "Filter 01"},
    {InspectorCategory::Filter02, "Filter02", "Filter 02", "Filter 02"},
    {InspectorCategory::Filter03, "Filter03", "Filter 03", "Filter 03"},
    {InspectorCategory::Filter04, "Filter04", "Filter 04", "Filter 04"},
    {InspectorCategory::Filter05, "Filter05", "Filter 05", "Filter 05"},
    {InspectorCategory::Filter06, "Filter06", "Filter 06", "Filter 06"},
    {InspectorCategory::Filter07, "Filter07", "Filter 07", "Filter 07"},
    {InspectorCategory::Filter08, "Filter08", "Filter 08", "Filter 08"},
    {InspectorCategory::Filter09, "Filter09", "Filter 09", "Filter 09"},
    {InspectorCategory::Filter10, "Filter10", "Filter 10", "Filter 10"},
    {InspectorCategory::Filter11, "Filter11", "Filter 11", "Filter 11"},
    {InspectorCategory::Filter12, "Filter12", "Filter 12", "Filter 12"},
    {InspectorCategory::Filter13, "Filter13", "Filter 13", "Filter 13"},
    {InspectorCategory::Filter14, "Filter14", "Filter 14", "Filter 14"},
    {InspectorCategory::Filter15, "Filter15", "Filter 15", "Filter 15"},
    {InspectorCategory::Filter16, "Filter16", "Filter 16", "Filter 16"},
    {InspectorCategory::Filter17, "Filter17", "Filter 17", "Filter 17"},
    {InspectorCategory::Filter18, "Filter18", "Filter 18", "Filter 18"},
    {InspectorCategory::Filter19, "Filter19", "Filter 19", "Filter 19"},
    {InspectorCategory::Filter20, "Filter20", "Filter 20", "Filter 20"},
    {InspectorCategory::Filter21, "Filter21", "Filter 21", "Filter 21"},
    {InspectorCategory::Filter22, "Filter22", "Filter 22", "Filter 22"},
    {InspectorCategory::Filter23, "Filter23", "Filter 23", "Filter 23"},
    {InspectorCategory::Filter24, "Filter24", "Filter 24", "Filter 24"},
    {InspectorCategory::Filter25, "Filter25", "Filter 25", "Filter 25"},
    {InspectorCategory::Filter26, "Filter26", "Filter 26", "Filter 26"},
    {InspectorCategory::Filter27, "Filter27", "Filter 27", "Filter 27"},
    {InspectorCategory::Filter28, "Filter28", "Filter 28", "Filter 28"},
    {InspectorCategory::Filter29, "Filter29", "Filter 29", "Filter 29"},
    {InspectorCategory::Filter30, "Filter30", "Filter 30", "Filter 30"},
    {InspectorCategory::Filter31, "Filter31", "Filter 31", "Filter 31"},
    {InspectorCategory::Filter32, "Filter32", "Filter 32", "Filter 32"},
    {InspectorCategory::EffectParam, "EffectParam", "Effect Param", "Effect Param"},
    {InspectorCategory::LipSync, "LipSync", "Lip Sync", "Lip Sync"},
    {InspectorCategory::VeskExConfig, "VeskExConfig", "VeskEx Config", "VeskEx Config"},
    {InspectorCategory::KlqConfig, "KlqConfig", "Klq Config", "Klq Config"},
    {InspectorCategory::OskelConfig, "OskelConfig", "Oskel Config", "Oskel Config"},
    {InspectorCategory::ForPreview, "ForPreview", "For Preview", "For Preview"},
    {InspectorCategory::ForPlatformSpecific, "ForPlatformSpecific", "For Platform Specific",
     "For Platform Specific"},
    {InspectorCategory::Information, "Information", "Information", "Information"},
    {InspectorCategory::Other, "Other", "Other", "Other"},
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
        const auto number = static_cast<int32_t>(row.category);
        CategoryEntry entry{number, row.key, row.name, QCoreApplication::translate("QObject", row.text),
                            QCoreApplication::translate("QObject", "")};
        table.emplace(number, std::move(entry));  // a repeated number keeps its first entry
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
