#include "runtime/cue/VyrVeskTblCsb.h"

#include <cstring>
#include <new>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrUtfLayout.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/config/VyrVeskExSequencer.h"
#include "runtime/cue/VyrVeskExCueMessages.h"
#include "runtime/player/VyrVeskExPlayerServices.h"
#include "runtime/streaming/VyrVeskQdpMemory.h"

namespace {

uint32_t g_serial = 0;
constexpr int32_t kDetachReason = '0';

uint32_t nextSerial() {
    g_serial = g_serial == 0xFFFFFFFEu ? 0 : g_serial + 1;
    return g_serial;
}

struct Opener {
    VyrVeskCsbTable table;
    uint32_t kind;
    uint32_t gate;
    uint16_t max_columns;
};

// Step 13 of the set-up: the extension tables with their version gates.
constexpr Opener kLateTables[] = {
    {VYRVESKCSB_SOUND_GENERATOR, VYRVESKQSK_SOUND_GENERATOR_TABLE, 0x01300000, 2},
    {VYRVESKCSB_INSTRUMENT_TRACK, VYRVESKQSK_INSTRUMENT_PLUGIN_TRACK_TABLE, 0x01340000, 8},
    {VYRVESKCSB_INSTRUMENT_PARAMETER, VYRVESKQSK_INSTRUMENT_PLUGIN_PARAMETER_TABLE, 0x01340000, 5},
    {VYRVESKCSB_LIPS_MORPH, VYRVESKQSK_LIPS_MORPH_TABLE, 0x01360000, 3},
    {VYRVESKCSB_SOUND_PROGRAM_BANK, VYRVESKQSK_SOUND_INSTRUMENTS, 0x01350000, 5},
    {VYRVESKCSB_SOUND_PROGRAM_BANK_KEY, VYRVESKQSK_SOUND_PROGRAM_BANK_KEY, 0x01350000, 5},
    {VYRVESKCSB_MIDI_TRACK, VYRVESKQSK_MIDI_TRACK_TABLE, 0x01350000, 10},
    {VYRVESKCSB_SOUND_PROGRAM_BANK_COMMAND, VYRVESKQSK_SOUND_PROGRAM_BANK_COMMAND_TABLE, 0x01380100, 1},
    {VYRVESKCSB_PARAMETER_ACTION, VYRVESKQSK_PARAMETER_ACTION, 0x01400100, 12},
    {VYRVESKCSB_PARAMETER_ACTION_CONDITION, VYRVESKQSK_PARAMETER_ACTION_CONDITION, 0x01400100, 4},
    {VYRVESKCSB_STOP_ACTION, VYRVESKQSK_STOP_ACTION, 0x01400400, 7},
};

}  // namespace

int32_t VyrVeskTblCsb::GetWorkSize() {
    return static_cast<int32_t>(sizeof(VyrVeskTblCsb)) + kVyrVeskQskQdpHandleWork + 8;
}

VyrVeskTblCsb* VyrVeskTblCsb::Create(void* work, int32_t work_size) {
    if (work == nullptr || work_size < GetWorkSize()) {
        return nullptr;
    }
    std::memset(work, 0, static_cast<size_t>(work_size));
    auto* at = reinterpret_cast<uint8_t*>(vyrWork_AlignUp(reinterpret_cast<uintptr_t>(work), 8));
    auto* csb = new (at) VyrVeskTblCsb();
    std::memset(static_cast<void*>(csb), 0, sizeof(VyrVeskTblCsb));
    csb->serial_ = nextSerial();
    csb->memory_qdp_ = nullptr;
    csb->memory_qdp_work_ = at + sizeof(VyrVeskTblCsb);
    csb->stream_handles_ = nullptr;
    csb->stream_names_ = nullptr;
    csb->single_stream_set_outside_ = false;
    csb->volume_ = 1.0f;
    csb->name_ = "";
    std::strncpy(csb->banners_[0], VYRMSG_QSK_LOW_BANNER, sizeof(csb->banners_[0]) - 1);
    std::strncpy(csb->banners_[1], VYRMSG_QSK_HIGH_BANNER, sizeof(csb->banners_[1]) - 1);
    return csb;
}

const char* VyrVeskTblCsb::LowBanner() {
    return VYRMSG_QSK_LOW_BANNER;
}

const char* VyrVeskTblCsb::HighBanner() {
    return VYRMSG_QSK_HIGH_BANNER;
}

uint32_t VyrVeskTblCsb::TocColumn() const {
    if (version_ <= 0x00200000) {
        return VYRVESKQSK_TOC_WORK;
    }
    if (version_ <= 0x00600000) {
        return VYRVESKQSK_STREAM_QDP_TOC_WORK_OLD;  // only its size; the bytes are the image's tail
    }
    return version_ < 0x01370000 ? VYRVESKQSK_STREAM_QDP_TOC_WORK_V61 : VYRVESKQSK_STREAM_QDP_TOC_WORK;
}

const void* VyrVeskTblCsb::HeaderCell(uint32_t column, uint32_t* size) const {
    return header_.Data(0, column, size);
}

bool VyrVeskTblCsb::ReadHeader(void* image, int32_t size) {
    if (image == nullptr || size <= 0 ||
        !header_.OpenWith(image, static_cast<uint32_t>(size), kVyrVeskQskMaxHeaderColumns, header_row_offsets_,
                          header_constant_offsets_, header_types_) ||
        header_.num_rows == 0) {
        header_.Close();
        return false;
    }
    const VyrVeskTblCsbSubTable& h = header_;
    const uint32_t columns = h.NumColumns();
    target_ = h.U8(0, VYRVESKQSK_TARGET);
    type_ = h.U8(0, VYRVESKQSK_TYPE);
    version_ = h.U32(0, VYRVESKQSK_VERSION);
    version_string_ = h.Str(0, VYRVESKQSK_VERSION_STRING);
    uint32_t md5_size = 0;
    md5_ = h.Data(0, VYRVESKQSK_QGN_MD5_HASH, &md5_size);
    if (md5_size < 16) {
        md5_ = nullptr;  // a digest is 16 bytes; anything shorter is not one
    }
    num_cue_limit_lists_ = columns >= 24 ? h.U16(0, VYRVESKQSK_NUM_CUE_LIMIT_LIST_WORKS) : 0;
    num_cue_limit_nodes_ = columns >= 24 ? h.U16(0, VYRVESKQSK_NUM_CUE_LIMIT_NODE_WORKS) : 0;
    guid_ = columns >= 27 ? h.Data(0, VYRVESKQSK_QSK_GUID, nullptr) : nullptr;
    volume_ = columns >= 30 ? h.F32(0, VYRVESKQSK_QSK_VOLUME, 1.0f) : 1.0f;
    const char* name = version_ >= 0x01070000 ? h.Str(0, VYRVESKQSK_NAME) : nullptr;
    name_ = name != nullptr ? name : "";
    character_encoding_type_ = version_ >= 0x01120100 ? h.U8(0, VYRVESKQSK_CHARACTER_ENCODING_TYPE, 1) : 1;
    if (version_ >= 0x01250000) {
        cue_priority_type_ = h.U8(0, VYRVESKQSK_CUE_PRIORITY_TYPE, 255);
        num_cue_limit_ = h.U16(0, VYRVESKQSK_NUM_CUE_LIMIT);
    } else {
        cue_priority_type_ = 255;
        num_cue_limit_ = 0;
    }
    image_ = static_cast<uint8_t*>(image);
    image_size_ = static_cast<uint32_t>(size);
    return true;
}

int32_t VyrVeskTblCsb::GetHeaderData(uint32_t kind, const void** data, uint32_t* size) const {
    const void* p = nullptr;
    uint32_t n = 0;
    const uint32_t v = version_;
    const uint32_t columns = HeaderColumns();
    auto gated = [&](uint32_t column, bool allowed) {
        if (allowed && HasHeaderColumn(column)) {
            p = HeaderCell(column, &n);
        }
    };
    if ((kind >= 7 && kind <= 19) || kind == 21 || (kind >= 43 && kind <= 48)) {
        gated(kind, true);
    } else if (kind == VYRVESKQSK_TOC_WORK) {
        if (v <= 0x00200000) {
            gated(VYRVESKQSK_TOC_WORK, true);
        } else if (v <= 0x00600000) {
            // The work of these versions is the image's last bytes; the header gives only its size,
            // which must fit the image.
            uint32_t old_size = 0;
            if (HasHeaderColumn(VYRVESKQSK_STREAM_QDP_TOC_WORK_OLD)) {
                HeaderCell(VYRVESKQSK_STREAM_QDP_TOC_WORK_OLD, &old_size);
            }
            if (old_size > 0 && old_size <= image_size_ && image_ != nullptr) {
                p = image_ + image_size_ - old_size;
                n = old_size;
            }
        } else {
            gated(v < 0x01370000 ? VYRVESKQSK_STREAM_QDP_TOC_WORK_V61 : VYRVESKQSK_STREAM_QDP_TOC_WORK, true);
        }
    } else if (kind == 23) {
        gated(kind, columns >= 24);
    } else if (kind == 27) {
        gated(kind, columns >= 28);
    } else if (kind == 30) {
        gated(kind, columns > 30);
    } else if (kind == 31) {
        gated(kind, columns >= 32);
    } else if (kind == 32 || kind == 33) {
        gated(kind, v >= 0x00810200);
    } else if (kind == 36) {
        gated(kind, v >= 0x01130000);
    } else if (kind == 37) {
        gated(kind, v >= 0x01150000);
    } else if (kind == 38) {
        gated(kind, v >= 0x01160000);
    } else if (kind == 39) {
        gated(kind, v >= 0x01230000);
    } else if (kind == 40) {
        gated(kind, v >= 0x01240000);
    } else if (kind == 49) {
        gated(kind, v >= 0x01300000);
    } else if (kind == 50 || kind == 51) {
        gated(kind, v >= 0x01340000);
    } else if (kind == 52) {
        gated(kind, v >= 0x01360000);
    } else if (kind >= 54 && kind <= 56) {
        gated(kind, v >= 0x01350000);
    } else if (kind == 57) {
        gated(kind, v >= 0x01380100);
    } else if (kind == 58 || kind == 59) {
        gated(kind, v >= 0x01400100);
    } else if (kind == 60) {
        gated(kind, v >= 0x01400400);
    } else if (kind == VYRVESKQSK_STREAM_QDP_QZN2_HEADER) {
        if (columns == 64) {
            gated(VYRVESKQSK_STREAM_QDP_QZN2_HEADER_64, true);
        } else if (columns == 96) {
            gated(VYRVESKQSK_STREAM_QDP_QZN2_HEADER, true);
        }
    }
    if (p == nullptr || n == 0) {
        if (data != nullptr) {
            *data = nullptr;
        }
        if (size != nullptr) {
            *size = 0;
        }
        return 0;
    }
    if (data != nullptr) {
        *data = p;
    }
    if (size != nullptr) {
        *size = n;
    }
    return 1;
}

bool VyrVeskTblCsb::OpenBlock(VyrVeskCsbTable which, const void* data, uint32_t size, uint16_t max_columns) {
    return tables_[which].Open(data, size, max_columns);
}

bool VyrVeskTblCsb::Open(VyrVeskCsbTable which, uint32_t kind, uint16_t max_columns) {
    const void* data = nullptr;
    uint32_t size = 0;
    GetHeaderData(kind, &data, &size);
    return OpenBlock(which, data, size, max_columns);
}

void VyrVeskTblCsb::PrepareSequenceWork(VyrVeskCsbTable which, uint32_t work_column, uint32_t history_column,
                                        uint32_t min_columns) {
    const VyrVeskTblCsbSubTable& t = tables_[which];
    if (t.NumColumns() <= min_columns || (!t.IsPerRowColumn(work_column) && version_ < 0x01420000)) {
        return;
    }
    for (uint32_t row = 0; row < t.num_rows; ++row) {
        t.WriteU16(row, work_column, 0xFFFF);
        if (version_ >= 0x01420000) {
            uint32_t n = 0;
            auto* history = static_cast<uint8_t*>(const_cast<void*>(t.Data(row, history_column, &n)));
            if (history != nullptr) {
                std::memset(history, 0xFF, n);
            }
        }
    }
}

bool VyrVeskTblCsb::OverlapsOtherCell(uint32_t own_column, uintptr_t begin, uintptr_t end) const {
    return header_.CellsOverlap(own_column, begin, end);
}

bool VyrVeskTblCsb::LayOutCueLimits() {
    const void* block = nullptr;
    uint32_t size = 0;
    if (GetHeaderData(VYRVESKQSK_CUE_LIMIT_WORK_TABLE, &block, &size) == 0) {
        return true;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    const uint32_t heads = 2u * num_cue_limit_lists_;
    const uint64_t needed = (aligned - start) + uint64_t{heads} * sizeof(VyrVeskCsbCueLimitList) +
                            uint64_t{num_cue_limit_nodes_} * sizeof(VyrVeskCsbCueLimitNode);
    // The lists hold pointers: their bytes must lie inside the block and share none with the cells the
    // runtime writes into.
    if (needed > size || OverlapsOtherCell(VYRVESKQSK_CUE_LIMIT_WORK_TABLE, aligned, start + needed)) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_CUE_LIMIT_WORK_SMALL, vyrErr_PointerParam(name_));
        return false;
    }
    cue_limit_lists_ = reinterpret_cast<VyrVeskCsbCueLimitList*>(aligned);
    for (uint32_t i = 0; i < heads; ++i) {
        new (&cue_limit_lists_[i]) VyrVeskCsbCueLimitList{nullptr, nullptr, 0};
    }
    auto* nodes = reinterpret_cast<VyrVeskCsbCueLimitNode*>(cue_limit_lists_ + heads);
    free_first_ = nullptr;
    free_last_ = nullptr;
    free_count_ = 0;
    for (uint32_t i = 0; i < num_cue_limit_nodes_; ++i) {
        VyrVeskCsbCueLimitNode* node = new (&nodes[i]) VyrVeskCsbCueLimitNode{0, free_first_};
        if (free_first_ == nullptr) {
            free_last_ = node;
        }
        free_first_ = node;
        ++free_count_;
    }
    // The whole cue sheet's limit keeps its nodes in the second list head.
    if (version_ >= 0x01250000 && cue_priority_type_ < 2 && num_cue_limit_ > 0 && heads >= 2) {
        VyrVeskCsbCueLimitList& list = cue_limit_lists_[1];
        for (uint32_t i = 0; i < num_cue_limit_ && free_first_ != nullptr; ++i) {
            VyrVeskCsbCueLimitNode* node = TakeCueLimitNode();
            node->next = static_cast<VyrVeskCsbCueLimitNode*>(list.first);
            if (list.first == nullptr) {
                list.last = node;
            }
            list.first = node;
            ++list.count;
        }
    }
    return true;
}

VyrVeskCsbCueLimitNode* VyrVeskTblCsb::TakeCueLimitNode() {
    VyrVeskCsbCueLimitNode* node = free_first_;
    if (node == nullptr) {
        return nullptr;
    }
    free_first_ = node->next;
    if (free_first_ == nullptr) {
        free_last_ = nullptr;
    }
    --free_count_;
    node->next = nullptr;
    return node;
}

bool VyrVeskTblCsb::LayOutStreamWork() {
    if (num_stream_qdps_ <= 0) {
        return true;
    }
    const uint64_t count = static_cast<uint64_t>(num_stream_qdps_);
    const uint64_t needed = count * kVyrVeskQskTocAreaSize + count * sizeof(VyrVeskQdpHn) + count * sizeof(char*);
    const auto begin = reinterpret_cast<uintptr_t>(toc_work_);
    if (toc_work_ == nullptr || needed > toc_work_size_ || OverlapsOtherCell(toc_column_, begin, begin + needed)) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_STREAM_WORK_OVERFLOW, vyrErr_PointerParam(name_));
        return false;
    }
    stream_handles_ = reinterpret_cast<VyrVeskQdpHn*>(toc_work_ + count * kVyrVeskQskTocAreaSize);
    stream_names_ = reinterpret_cast<const char**>(toc_work_ + count * kVyrVeskQskTocAreaSize +
                                                   count * sizeof(VyrVeskQdpHn));
    for (uint64_t i = 0; i < count; ++i) {
        stream_handles_[i] = nullptr;
        stream_names_[i] = nullptr;
    }
    return true;
}

void* VyrVeskTblCsb::GetTocArea(int32_t bank) const {
    if (bank < 0 || bank >= num_stream_qdps_ || toc_work_ == nullptr) {
        return nullptr;
    }
    const uint64_t end = static_cast<uint64_t>(bank + 1) * kVyrVeskQskTocAreaSize;
    return end <= toc_work_size_ ? toc_work_ + static_cast<size_t>(bank) * kVyrVeskQskTocAreaSize : nullptr;
}

const void* VyrVeskTblCsb::GetStreamHeader(uint32_t* size) const {
    if (size != nullptr) {
        *size = stream_header_size_;
    }
    return stream_header_;
}

int32_t VyrVeskTblCsb::Initialize(void* image, int32_t size) {
    version_ = 0;
    memory_qdp_ = nullptr;
    if (!ReadHeader(image, size)) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QSK_NEWER);
        return 0;
    }
    const uint32_t v = version_;
    if (v < kVyrVeskQskLowestVersion) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_OLDER, vyrErr_PointerParam(name_));
        return 0;
    }
    const uint8_t t = target_;
    if (t != 0 && t != 6 && t != 9 && t != 11 && t != 12 && v >= 0x00090000 &&
        GetHeaderData(VYRVESKQSK_CUE_LIMIT_WORK_TABLE, nullptr, nullptr) != 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_QSK_32BIT, vyrErr_PointerParam(name_));
        return 0;
    }
    if (!Open(VYRVESKCSB_CUE, VYRVESKQSK_CUE_TABLE, 10)) {
        return 0;
    }
    Open(VYRVESKCSB_CUE_NAME, VYRVESKQSK_CUE_NAME_TABLE, 2);  // a cue sheet without names still loads
    if (!Open(VYRVESKCSB_SYNTH, VYRVESKQSK_SYNTH_TABLE, 14)) {
        return 0;
    }
    const bool synth_work = tables_[VYRVESKCSB_SYNTH].IsPerRowColumn(7) || tables_[VYRVESKCSB_SYNTH].IsPerRowColumn(8);
    for (uint32_t row = 0; synth_work && row < tables_[VYRVESKCSB_SYNTH].num_rows; ++row) {
        tables_[VYRVESKCSB_SYNTH].WriteU16(row, 7, 0xFFFF);
        tables_[VYRVESKCSB_SYNTH].WriteU16(row, 8, 0xFFFF);
    }
    if (!Open(VYRVESKCSB_WAVEFORM, VYRVESKQSK_WAVEFORM_TABLE, 13) ||
        !Open(VYRVESKCSB_SEQUENCE, VYRVESKQSK_SEQUENCE_TABLE, 23)) {
        return 0;
    }
    PrepareSequenceWork(VYRVESKCSB_SEQUENCE, 12, 13, 13);
    if (!Open(VYRVESKCSB_TRACK, VYRVESKQSK_TRACK_TABLE, 15) ||
        !Open(VYRVESKCSB_SEQ_COMMAND, VYRVESKQSK_SEQ_COMMAND_TABLE, 1) ||
        !Open(VYRVESKCSB_TRISK, VYRVESKQSK_TRISK_TABLE, 13) || !Open(VYRVESKCSB_GRAPH, VYRVESKQSK_GRAPH_TABLE, 7) ||
        !Open(VYRVESKCSB_GLOBAL_TRISK_REFERENCE, VYRVESKQSK_GLOBAL_TRISK_REFERENCE_TABLE, 1) ||
        !Open(VYRVESKCSB_TRISK_CONTROL_NAME, VYRVESKQSK_TRISK_CONTROL_NAME_TABLE, 2) ||
        !Open(VYRVESKCSB_AUTO_MODULATION, VYRVESKQSK_AUTO_MODULATION_TABLE, 4)) {
        return 0;
    }
    // Tables of contents of the stream wave banks.
    const void* toc = nullptr;
    uint32_t toc_size = 0;
    if (GetHeaderData(VYRVESKQSK_TOC_WORK, &toc, &toc_size) != 0) {
        num_stream_qdps_ = 1;
        stream_handles_ = inline_handle_;
        stream_names_ = inline_name_;
        const uintptr_t start = reinterpret_cast<uintptr_t>(toc);
        const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
        toc_work_ = reinterpret_cast<uint8_t*>(aligned);
        toc_work_size_ = aligned - start < toc_size ? static_cast<uint32_t>(toc_size - (aligned - start)) : 0;
        toc_column_ = TocColumn();
    } else {
        toc_work_ = nullptr;
        toc_work_size_ = 0;
        inline_handle_[0] = nullptr;
    }
    if (v >= 0x00090000 && !LayOutCueLimits()) {
        return 0;
    }
    if (v >= 0x00400000 && !Open(VYRVESKCSB_STRING_VALUE, VYRVESKQSK_STRING_VALUE_TABLE, 1)) {
        return 0;
    }
    if (v >= 0x00500000 && !Open(VYRVESKCSB_OUTSIDE_LINK, VYRVESKQSK_OUTSIDE_LINK_TABLE, 3)) {
        return 0;
    }
    if (v >= 0x00600000) {
        const void* header = nullptr;
        uint32_t header_size = 0;
        if (GetHeaderData(VYRVESKQSK_STREAM_QDP_QZN2_HEADER, &header, &header_size) != 0) {
            if (v < 0x01260000) {
                stream_header_ = header;
                stream_header_size_ = header_size;
            } else {
                if (!OpenBlock(VYRVESKCSB_STREAM_HEADER, header, header_size, 1)) {
                    return 0;
                }
                stream_header_ = tables_[VYRVESKCSB_STREAM_HEADER].Data(0, 0, &stream_header_size_);
            }
        }
    }
    if (v >= 0x00810100 && (!Open(VYRVESKCSB_BLOCK_SEQUENCE, VYRVESKQSK_BLOCK_SEQUENCE_TABLE, 19) ||
                            !Open(VYRVESKCSB_BLOCK, VYRVESKQSK_BLOCK_TABLE, 25))) {
        return 0;
    }
    PrepareSequenceWork(VYRVESKCSB_BLOCK_SEQUENCE, 12, 13, 13);
    const VyrVeskTblCsbSubTable& blocks = tables_[VYRVESKCSB_BLOCK];
    if (blocks.NumColumns() > 15 && blocks.IsPerRowColumn(18)) {
        for (uint32_t row = 0; row < blocks.num_rows; ++row) {
            blocks.WriteU16(row, 18, 0xFFFF);  // only where the column is stored per row
        }
    }
    if ((v >= 0x01150000 && !Open(VYRVESKCSB_ACTION_TRACK, VYRVESKQSK_ACTION_TRACK_TABLE, 15)) ||
        (v >= 0x01160000 && !Open(VYRVESKCSB_QGN_REFERENCE, VYRVESKQSK_QGN_REFERENCE_TABLE, 4)) ||
        (v >= 0x01230000 && !Open(VYRVESKCSB_WAVEFORM_EXTENSION, VYRVESKQSK_WAVEFORM_EXTENSION_TABLE, 2)) ||
        (v >= 0x01240000 && !Open(VYRVESKCSB_BEAT_SYNC, VYRVESKQSK_BEAT_SYNC_INFO_TABLE, 12))) {
        return 0;
    }
    if (v >= 0x01260000) {
        if (GetHeaderData(VYRVESKQSK_STREAM_QDP_HASH, nullptr, nullptr) != 0) {
            if (!Open(VYRVESKCSB_STREAM_QDP, VYRVESKQSK_STREAM_QDP_HASH, 2)) {
                return 0;
            }
            num_stream_qdps_ = static_cast<int32_t>(tables_[VYRVESKCSB_STREAM_QDP].num_rows);
            if (num_stream_qdps_ < 0) {
                num_stream_qdps_ = 0;
            }
        }
        if (!LayOutStreamWork()) {
            return 0;
        }
    }
    constexpr VyrVeskCsbTable kCommandTables[] = {VYRVESKCSB_TRACK_COMMAND, VYRVESKCSB_SYNTH_COMMAND,
                                                  VYRVESKCSB_TRACK_EVENT,   VYRVESKCSB_SEQ_PALLET,
                                                  VYRVESKCSB_TRACK_PALLET,  VYRVESKCSB_SYNTH_PALLET};
    for (int32_t i = 0; i < 6; ++i) {
        // Before 1.29.00 the one command table of the cue sheet serves all six.
        const uint32_t kind = v >= 0x01290000 ? VYRVESKQSK_TRACK_COMMAND_TABLE + static_cast<uint32_t>(i)
                                              : VYRVESKQSK_SEQ_COMMAND_TABLE;
        if (!Open(kCommandTables[i], kind, 1)) {
            return 0;
        }
    }
    for (const Opener& o : kLateTables) {
        if (v >= o.gate && !Open(o.table, o.kind, o.max_columns)) {
            return 0;
        }
    }
    if (type_ == 2) {
        VyrVeskExQskDetectionCallback callback = nullptr;
        void* user = nullptr;
        vyrVeskExQsk_GetDetectionInGamePreviewDataCallback(&callback, &user);
        if (callback != nullptr) {
            callback(user, name_);
        }
    }
    const void* qdp = nullptr;
    uint32_t qdp_size = 0;
    if (GetHeaderData(VYRVESKQSK_QDP_FILE, &qdp, &qdp_size) != 0 && memory_qdp_work_ != nullptr) {
        std::memset(memory_qdp_work_, 0, kVyrVeskQskQdpHandleWork);
        memory_qdp_ = vyrVeskQdpMemory_CreateChecked(qdp, qdp_size, memory_qdp_work_, kVyrVeskQskQdpHandleWork);
        if (memory_qdp_ == nullptr) {
            return 0;
        }
    }
    return 1;
}

int32_t VyrVeskTblCsb::SetData(void* image, int32_t size) {
    if (image_size_ != 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QSK_ALREADY_SET);
        return 0;
    }
    if (Initialize(image, size) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QSK_SET_FAILED);
        vyrVeskExSequencer_DetachQskTable(this, kDetachReason);
        image_ = nullptr;
        image_size_ = 0;
        return 0;
    }
    return 1;
}

void VyrVeskTblCsb::Reset() {
    vyrVeskExSequencer_DetachQskTable(this, kDetachReason);
    if (memory_qdp_ != nullptr) {
        vyrVeskQdp_Destroy(memory_qdp_);
        memory_qdp_ = nullptr;
    }
    image_ = nullptr;
    image_size_ = 0;
}

uint32_t vyrVeskTblCsb_ProbeVersion(void* image, int32_t size, int32_t* ok) {
    // A zero-filled object of the call's own, without a serial number.
    alignas(8) uint8_t work[sizeof(VyrVeskTblCsb) + kVyrVeskQskQdpHandleWork];
    std::memset(work, 0, sizeof(work));
    auto* probe = new (work) VyrVeskTblCsb();
    std::memset(static_cast<void*>(probe), 0, sizeof(VyrVeskTblCsb));
    probe->memory_qdp_work_ = work + sizeof(VyrVeskTblCsb);
    probe->volume_ = 1.0f;
    probe->name_ = "";
    if (probe->Initialize(image, size) == 0) {
        if (ok != nullptr) {
            *ok = 0;
        }
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_QSK_PROBE_FAILED);
        return 0xFFFFFFFFu;
    }
    if (probe->memory_qdp_ != nullptr) {
        vyrVeskQdp_Destroy(probe->memory_qdp_);
    }
    if (ok != nullptr) {
        *ok = 1;
    }
    return probe->version_;
}
