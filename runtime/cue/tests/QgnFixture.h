// Test helper: configuration binaries (QGN) made with the table writer: the header's 54 columns in their
// schema positions, nested tables set by position.
#pragma once

#include "runtime/cue/VyrVeskTblQgn.h"
#include "runtime/cue/tests/TableFixture.h"

inline std::vector<TableBuilder::Column> QgnHeaderColumns(uint32_t count = VYRVESKQGN_NUM_HEADER_COLUMNS) {
    static const std::pair<const char*, uint32_t> kAll[] = {
        {"FileIdentifier", kU32}, {"Size", kU32}, {"Version", kU32}, {"Type", kU8}, {"Target", kU8},
        {"Md5Hash", kData}, {"VoiceLimitGroupTable", kData}, {"VoiceLimitGroupWork", kData},
        {"DspSettingTable", kData}, {"BusTable", kData}, {"DspFxTable", kData}, {"BusLinkTable", kData},
        {"TriskControlNameTable", kData}, {"GlobalTriskTable", kData}, {"GraphTable", kData},
        {"GlobalTriskNameTable", kData}, {"AutoModulationTable", kData}, {"CategoryTable", kData},
        {"CategoryNameTable", kData}, {"CommandTable", kData}, {"DuckoTable", kData}, {"VersionString", kStr},
        {"CueLimitWorkTable", kData}, {"NumCueLimitListWorks", kU16}, {"NumCueLimitNodeWorks", kU16},
        {"TriskTable", kData}, {"Name", kStr}, {"GameVariableTable", kData}, {"GameVariableNameTable", kData},
        {"SnapshotBackupWork", kData}, {"DspSettingSnapshotTable", kData}, {"CategoriesParPlayback", kU8},
        {"CharacterEncodingType", kU8}, {"LinkedCueCategoryLimitFlag", kU8}, {"SelectorTable", kData},
        {"StringValueTable", kData}, {"TriskControlIdTable", kData}, {"PreReadTime", kS32},
        {"BusNameTable", kData}, {"BusNameActiveWork", kData}, {"BusNameIndexListForTriskGraphType", kData},
        {"RegistrationOption", kData}, {"Impulses", kData}, {"ProjectKey", kU32}, {"ImpulsesWork", kData},
        {"MixerTriskTable", kData}, {"MixerTriskGraphTable", kData}, {"LinkedCueSheetLimitFlag", kU8},
        {"OutputPortTable", kData}, {"ChConfigTable", kData}, {"BehaviorAtQgnRegistration", kData},
        {"HrtfTable", kData}, {"HrtfQDP", kData}, {"MixerOperationMethod", kU8},
    };
    std::vector<TableBuilder::Column> out;
    for (uint32_t i = 0; i < count && i < std::size(kAll); ++i) {
        out.push_back({kAll[i].first, kAll[i].second});
    }
    return out;
}

/// A header with version, target and the usual one-row values set; nested tables are added by the test.
class QgnBuilder : public TableBuilder {
public:
    explicit QgnBuilder(uint32_t version = 0x01370000, uint8_t target = 6,
                        uint32_t columns = VYRVESKQGN_NUM_HEADER_COLUMNS)
        : TableBuilder("Header", QgnHeaderColumns(columns)) {
        Set(0, 0, uint32_t{0x51474E00});
        Set(0, VYRVESKQGN_VERSION, version);
        Set(0, VYRVESKQGN_TARGET, target);
        Str(0, VYRVESKQGN_VERSION_STRING, "test");
        if (columns > VYRVESKQGN_NAME) {
            Str(0, VYRVESKQGN_NAME, "Project");
        }
        if (columns > VYRVESKQGN_CATEGORIES_PER_PLAYBACK) {
            Set(0, VYRVESKQGN_CATEGORIES_PER_PLAYBACK, uint8_t{4});
        }
    }
    QgnBuilder& Table(uint32_t column, std::vector<uint8_t> bytes) {
        Data(0, column, std::move(bytes));
        return *this;
    }
};

/// Voice-limit groups (name, limit) in name order, with a work table of `work_bytes` bytes.
inline void AddVoiceLimitGroups(QgnBuilder& qgn, std::vector<std::pair<const char*, uint8_t>> groups,
                                size_t work_bytes) {
    TableBuilder t("VoiceLimitGroupTable", {{"GroupName", kStr}, {"MaxNumbers", kU8}});
    for (uint32_t i = 0; i < groups.size(); ++i) {
        t.Str(i, 0, groups[i].first).Set(i, 1, groups[i].second);
    }
    qgn.Table(VYRVESKQGN_VOICE_LIMIT_GROUP_TABLE, t.Bytes());
    qgn.Table(VYRVESKQGN_VOICE_LIMIT_GROUP_WORK, WorkTable("VoiceLimitGroupWork", std::vector<uint8_t>(work_bytes)));
}
