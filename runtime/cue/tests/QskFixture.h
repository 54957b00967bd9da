// Test helper: cue-sheet binaries (QSK) made with the table writer: the "Header" table's columns in
// their schema positions (96, or 64 for older writers), sub-tables set by position, and a cue-sheet table
// object in its own work.
#pragma once

#include <memory>

#include "runtime/cue/VyrVeskTblCsb.h"
#include "runtime/cue/tests/TableFixture.h"

inline std::vector<TableBuilder::Column> QskHeaderColumns(uint32_t count) {
    std::vector<TableBuilder::Column> out;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t type = kData;
        switch (i) {
        case 0:
        case 1:
        case 2:
        case 53:
            type = kU32;
            break;
        case 3:
        case 4:
        case 35:
        case 41:
        case 61:
            type = kU8;
            break;
        case 22:
        case 34:
            type = kStr;
            break;
        case 24:
        case 25:
        case 42:
            type = kU16;
            break;
        case 29:
            type = kF32;
            break;
        default:
            type = (i >= 64 && i <= 92) ? kU8 : kData;
            break;
        }
        out.push_back({"c" + std::to_string(i), type});
    }
    return out;
}

class QskBuilder : public TableBuilder {
public:
    explicit QskBuilder(uint32_t version = 0x01440100, uint8_t type = 0, uint8_t target = 0, uint32_t columns = 96)
        : TableBuilder("Header", QskHeaderColumns(columns)) {
        Set(0, VYRVESKQSK_VERSION, version);
        Set(0, VYRVESKQSK_TYPE, type);
        Set(0, VYRVESKQSK_TARGET, target);
        Str(0, VYRVESKQSK_VERSION_STRING, "test");
        if (columns > VYRVESKQSK_NAME) {
            Str(0, VYRVESKQSK_NAME, "Sheet");
        }
        if (columns > VYRVESKQSK_QSK_VOLUME) {
            Set(0, VYRVESKQSK_QSK_VOLUME, 1.0f);
        }
    }
    QskBuilder& Table(uint32_t column, std::vector<uint8_t> bytes) {
        Data(0, column, std::move(bytes));
        return *this;
    }
};

/// A cue table of (id, reference type, reference index) rows with `columns` columns (at least 5).
inline std::vector<uint8_t> CueTable(const std::vector<std::tuple<uint32_t, uint8_t, uint16_t>>& cues,
                                     uint32_t columns = 10) {
    const TableBuilder::Column all[] = {{"CueId", kU32},    {"ReferenceType", kU8},       {"ReferenceIndex", kU16},
                                        {"UserData", kStr}, {"Worksize", kU16},           {"TriskControlMap", kData},
                                        {"Length", kU32},   {"NumTriskControlMaps", kU8}, {"HeaderVisibility", kU8},
                                        {"NumRelatedWaveforms", kU16}};
    TableBuilder t("CueTable", std::vector<TableBuilder::Column>(all, all + columns));
    for (uint32_t i = 0; i < cues.size(); ++i) {
        t.Set(i, 0, std::get<0>(cues[i])).Set(i, 1, std::get<1>(cues[i])).Set(i, 2, std::get<2>(cues[i]));
        t.Str(i, 3, "user");
        if (columns > 6) {
            t.Set(i, 6, uint32_t{1000 + i});
        }
        if (columns > 8) {
            t.Set(i, 8, uint8_t{0});
        }
    }
    return t.Bytes();
}

/// A cue name table of (name, cue index) rows, sorted by name by the caller.
inline std::vector<uint8_t> CueNameTable(const std::vector<std::pair<const char*, uint16_t>>& names) {
    TableBuilder t("CueNameTable", {{"CueName", kStr}, {"CueIndex", kU16}});
    for (uint32_t i = 0; i < names.size(); ++i) {
        t.Str(i, 0, names[i].first).Set(i, 1, names[i].second);
    }
    return t.Bytes();
}

/// A cue-sheet table object in its own work.
struct LoadedQsk {
    std::vector<uint8_t> work;
    std::vector<uint8_t> image;
    VyrVeskTblCsb* csb = nullptr;

    int32_t Load(std::vector<uint8_t> bytes) {
        work.assign(static_cast<size_t>(VyrVeskTblCsb::GetWorkSize()), 0);
        csb = VyrVeskTblCsb::Create(work.data(), static_cast<int32_t>(work.size()));
        image = std::move(bytes);
        return csb->SetData(image.data(), static_cast<int32_t>(image.size()));
    }
    ~LoadedQsk() {
        if (csb != nullptr) {
            csb->Reset();
        }
    }
};
