// The cue-sheet (QSK) table object: one per loaded cue sheet, placed in the cue sheet's work. It reads
// the "Header" table of the image, checks version and target, opens every sub-table the header carries,
// carves the work areas the image reserves inside itself (cue-limit lists, stream wave-bank tables of
// contents) and answers every question about the cue sheet by reading the image in place; the runtime
// writes its own state into work columns of the image, so the image stays writable and unmoved while
// set. Offsets, sizes and counts read from the image are checked against the bytes present.
//
// No lock of its own: SetData, Reset and every reader run under the library lock.
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskTblCsbSubTable.h"
#include "runtime/streaming/VyrVeskQdp.h"

/// Header positions of the cue-sheet binary.
enum VyrVeskQskColumn : uint32_t {
    VYRVESKQSK_VERSION = 2,
    VYRVESKQSK_TYPE = 3,
    VYRVESKQSK_TARGET = 4,
    VYRVESKQSK_QGN_MD5_HASH = 5,
    VYRVESKQSK_CUE_TABLE = 7,
    VYRVESKQSK_CUE_NAME_TABLE = 8,
    VYRVESKQSK_WAVEFORM_TABLE = 9,
    VYRVESKQSK_TRISK_TABLE = 10,
    VYRVESKQSK_GRAPH_TABLE = 11,
    VYRVESKQSK_GLOBAL_TRISK_REFERENCE_TABLE = 12,
    VYRVESKQSK_SYNTH_TABLE = 14,
    VYRVESKQSK_SEQ_COMMAND_TABLE = 15,
    VYRVESKQSK_TRACK_TABLE = 16,
    VYRVESKQSK_SEQUENCE_TABLE = 17,
    VYRVESKQSK_TRISK_CONTROL_NAME_TABLE = 18,
    VYRVESKQSK_AUTO_MODULATION_TABLE = 19,
    VYRVESKQSK_TOC_WORK = 20,  ///< the table-of-contents work, wherever the version keeps it
    VYRVESKQSK_QDP_FILE = 21,
    VYRVESKQSK_VERSION_STRING = 22,
    VYRVESKQSK_CUE_LIMIT_WORK_TABLE = 23,
    VYRVESKQSK_NUM_CUE_LIMIT_LIST_WORKS = 24,
    VYRVESKQSK_NUM_CUE_LIMIT_NODE_WORKS = 25,
    VYRVESKQSK_QSK_GUID = 26,
    VYRVESKQSK_STREAM_QDP_HASH = 27,
    VYRVESKQSK_STREAM_QDP_TOC_WORK_OLD = 28,
    VYRVESKQSK_QSK_VOLUME = 29,
    VYRVESKQSK_STRING_VALUE_TABLE = 30,
    VYRVESKQSK_OUTSIDE_LINK_TABLE = 31,
    VYRVESKQSK_BLOCK_SEQUENCE_TABLE = 32,
    VYRVESKQSK_BLOCK_TABLE = 33,
    VYRVESKQSK_NAME = 34,
    VYRVESKQSK_CHARACTER_ENCODING_TYPE = 35,
    VYRVESKQSK_EVENT_TABLE = 36,
    VYRVESKQSK_ACTION_TRACK_TABLE = 37,
    VYRVESKQSK_QGN_REFERENCE_TABLE = 38,
    VYRVESKQSK_WAVEFORM_EXTENSION_TABLE = 39,
    VYRVESKQSK_BEAT_SYNC_INFO_TABLE = 40,
    VYRVESKQSK_CUE_PRIORITY_TYPE = 41,
    VYRVESKQSK_NUM_CUE_LIMIT = 42,
    VYRVESKQSK_TRACK_COMMAND_TABLE = 43,
    VYRVESKQSK_SYNTH_COMMAND_TABLE = 44,
    VYRVESKQSK_TRACK_EVENT_TABLE = 45,
    VYRVESKQSK_SEQ_PARAMETER_PALLET_TABLE = 46,
    VYRVESKQSK_TRACK_PARAMETER_PALLET_TABLE = 47,
    VYRVESKQSK_SYNTH_PARAMETER_PALLET_TABLE = 48,
    VYRVESKQSK_SOUND_GENERATOR_TABLE = 49,
    VYRVESKQSK_INSTRUMENT_PLUGIN_TRACK_TABLE = 50,
    VYRVESKQSK_INSTRUMENT_PLUGIN_PARAMETER_TABLE = 51,
    VYRVESKQSK_LIPS_MORPH_TABLE = 52,
    VYRVESKQSK_SOUND_INSTRUMENTS = 54,
    VYRVESKQSK_SOUND_PROGRAM_BANK_KEY = 55,
    VYRVESKQSK_MIDI_TRACK_TABLE = 56,
    VYRVESKQSK_SOUND_PROGRAM_BANK_COMMAND_TABLE = 57,
    VYRVESKQSK_PARAMETER_ACTION = 58,
    VYRVESKQSK_PARAMETER_ACTION_CONDITION = 59,
    VYRVESKQSK_STOP_ACTION = 60,
    VYRVESKQSK_STREAM_QDP_TOC_WORK_V61 = 62,
    VYRVESKQSK_STREAM_QDP_QZN2_HEADER_64 = 63,
    VYRVESKQSK_STREAM_QDP_TOC_WORK = 94,
    VYRVESKQSK_STREAM_QDP_QZN2_HEADER = 95,
};

inline constexpr uint16_t kVyrVeskQskMaxHeaderColumns = 96;
inline constexpr uint32_t kVyrVeskQskLowestVersion = 0x00060000u;
inline constexpr uint32_t kVyrVeskQskHighestVersion = 0x01440100u;
inline constexpr int32_t kVyrVeskQskTocAreaSize = 2048;
inline constexpr int32_t kVyrVeskQskQdpHandleWork = 64;

/// The sub-tables of a cue sheet.
enum VyrVeskCsbTable : int32_t {
    VYRVESKCSB_CUE,
    VYRVESKCSB_CUE_NAME,
    VYRVESKCSB_SYNTH,
    VYRVESKCSB_WAVEFORM,
    VYRVESKCSB_SEQUENCE,
    VYRVESKCSB_TRACK,
    VYRVESKCSB_SEQ_COMMAND,
    VYRVESKCSB_TRISK,
    VYRVESKCSB_GRAPH,
    VYRVESKCSB_GLOBAL_TRISK_REFERENCE,
    VYRVESKCSB_TRISK_CONTROL_NAME,
    VYRVESKCSB_AUTO_MODULATION,
    VYRVESKCSB_STRING_VALUE,
    VYRVESKCSB_OUTSIDE_LINK,
    VYRVESKCSB_STREAM_HEADER,
    VYRVESKCSB_BLOCK_SEQUENCE,
    VYRVESKCSB_BLOCK,
    VYRVESKCSB_ACTION_TRACK,
    VYRVESKCSB_QGN_REFERENCE,
    VYRVESKCSB_WAVEFORM_EXTENSION,
    VYRVESKCSB_BEAT_SYNC,
    VYRVESKCSB_STREAM_QDP,
    VYRVESKCSB_TRACK_COMMAND,
    VYRVESKCSB_SYNTH_COMMAND,
    VYRVESKCSB_TRACK_EVENT,
    VYRVESKCSB_SEQ_PALLET,
    VYRVESKCSB_TRACK_PALLET,
    VYRVESKCSB_SYNTH_PALLET,
    VYRVESKCSB_SOUND_GENERATOR,
    VYRVESKCSB_INSTRUMENT_TRACK,
    VYRVESKCSB_INSTRUMENT_PARAMETER,
    VYRVESKCSB_LIPS_MORPH,
    VYRVESKCSB_SOUND_PROGRAM_BANK,
    VYRVESKCSB_SOUND_PROGRAM_BANK_KEY,
    VYRVESKCSB_MIDI_TRACK,
    VYRVESKCSB_SOUND_PROGRAM_BANK_COMMAND,
    VYRVESKCSB_PARAMETER_ACTION,
    VYRVESKCSB_PARAMETER_ACTION_CONDITION,
    VYRVESKCSB_STOP_ACTION,
    VYRVESKCSB_NUM_TABLES,
};

/// A cue-limit list head {first node, last node, count} and a node {value, next} of a cue sheet.
struct VyrVeskCsbCueLimitList {
    void* first;
    void* last;
    int64_t count;
};
struct VyrVeskCsbCueLimitNode {
    uint64_t value;
    VyrVeskCsbCueLimitNode* next;
};

/// One row of the cue table.
struct VyrVeskTblCsbCueRow {
    uint32_t id;
    uint8_t reference_type;
    uint16_t reference_index;
    const char* user_data;
    uint16_t work_size;
    const void* control_map;
    uint8_t num_control_maps;
    bool control_map_inline;
    uint32_t length;
    uint8_t header_visibility;
    uint16_t num_related_waveforms;
};

class VyrVeskTblCsb {
public:
    /// Bytes of work for one object: the object, the in-memory wave bank's 64-byte handle work, 8 of slack.
    static int32_t GetWorkSize();
    /// Zeroes the work, places the object at its 8-aligned start with the next serial number, the handle
    /// work behind it. Null for a missing or short work.
    static VyrVeskTblCsb* Create(void* work, int32_t work_size);

    /// Sets the image: "E2009120802:QSK File is already set." when one is set; on a failed Initialize
    /// "E2009120814:Failed to initialize VyrVeskTblCsb. ..." and the object stays unloaded. 1 on success.
    int32_t SetData(void* image, int32_t size);
    /// Detaches the sequencer from this object, releases the in-memory wave bank and unloads the image.
    void Reset();
    /// Reads the header, checks, opens the sub-tables and lays out the work areas. 1 or 0 (reported).
    int32_t Initialize(void* image, int32_t size);
    /// The header block of `kind` (a header position, with the version rules for 20 and 95); 1 when
    /// non-empty.
    int32_t GetHeaderData(uint32_t kind, const void** data, uint32_t* size) const;

    uint32_t GetVersion() const { return version_; }
    uint32_t GetSerial() const { return serial_; }
    uint8_t GetType() const { return type_; }
    uint8_t GetTarget() const { return target_; }
    const char* GetName() const { return name_; }
    float GetVolume() const { return volume_; }
    bool IsLoaded() const { return image_size_ != 0; }
    const uint8_t* GetImage() const { return image_; }
    uint32_t GetImageSize() const { return image_size_; }
    const VyrVeskTblCsbSubTable& Table(VyrVeskCsbTable which) const { return tables_[which]; }
    const void* GetQgnMd5Hash() const { return md5_; }
    uint8_t GetCuePriorityType() const { return cue_priority_type_; }
    uint16_t GetNumCueLimit() const { return num_cue_limit_; }

    /// Cue-limit work: the list heads (2 × NumCueLimitListWorks) and the free node list.
    VyrVeskCsbCueLimitList* GetCueLimitLists() const { return cue_limit_lists_; }
    /// 0 when the image has no cue-limit work, whatever its header counts say.
    int32_t GetNumCueLimitLists() const { return cue_limit_lists_ != nullptr ? 2 * num_cue_limit_lists_ : 0; }
    int32_t GetNumFreeCueLimitNodes() const { return free_count_; }
    /// Takes the first free node (next cleared), null when none.
    VyrVeskCsbCueLimitNode* TakeCueLimitNode();

    /// Stream wave banks: the count and the per-bank 2048-byte tables of contents.
    int32_t GetNumStreamQdps() const { return num_stream_qdps_; }
    void* GetTocArea(int32_t bank) const;
    VyrVeskQdpHn* GetStreamQdpHandles() const { return stream_handles_; }
    const char** GetStreamQdpNames() const { return stream_names_; }
    const void* GetStreamHeader(uint32_t* size) const;
    /// The in-memory wave bank created from the header's QdpFile, or null.
    VyrVeskQdpHn GetMemoryQdp() const { return memory_qdp_; }

    // ---- wave banks of the cue sheet (VyrVeskTblCsbQdp.cpp) ----

    /// `stream` 0: the in-memory bank; else the bank in `slot` (none for slot 0xFFFF or no slots).
    VyrVeskQdpHn GetQdpHandle(int32_t stream, uint16_t slot) const;
    VyrVeskQdpHn GetStreamQdpHandle(uint16_t slot) const { return GetQdpHandle(1, slot); }
    /// Slot below the count with a bank attached.
    bool IsStreamQdpAttached(int32_t slot) const;
    /// A bank present in the slot (callers pass slots below the count).
    bool HasStreamQdpHandle(int32_t slot) const;
    /// 1 when the table-of-contents work is not empty; 0, reported, when no image is set.
    int32_t HasStreamWork() const;
    /// The slot of the stream bank `name` (slot 0 before 1.26.00), 0xFFFF when there is none.
    uint16_t FindStreamQdpByName(const char* name) const;
    /// The slot's name: the cue sheet's before 1.26.00.
    const char* GetStreamQdpName(int32_t slot) const;
    /// Creates the stream bank handle of `slot` over its stream header and its table-of-contents area,
    /// binding `path` through `binder` with the caller's binder work; keeps the caller's allocated
    /// `name_copy`, which the object frees (vyrVesk_Free) when the slot is detached. 1, or 0 when nothing
    /// was attached (the caller keeps its copy). The API has checked the slot.
    int32_t AttachStreamQdp(VyrFsBinderHn binder, const char* path, int32_t slot, void* work, int32_t work_size,
                            char* name_copy);
    /// Puts a bank the application owns into slot 0; "E2011091600:..." and 0 when slot 0 has one.
    int32_t SetStreamQdpHandle(VyrVeskQdpHn qdp);
    /// Stops the voices that play from the slot's bank, waits until none uses it and releases it (a bank
    /// set from outside is only taken out of the slot), then frees the slot's name.
    void DetachStreamQdp(int32_t slot);
    /// The same for the in-memory bank and every stream slot, when the cue sheet is released. Waits as long
    /// as a voice uses a bank. Application threads only.
    void ReleaseQdps();

    // ---- cues (rows of the cue table sorted by id; names in the cue name table sorted by name) ----

    int32_t FindCueIndexById(uint32_t id, uint16_t* index) const;
    int32_t FindCueIndexByIndex(uint32_t index, uint16_t* out) const;
    int32_t FindCueIndexByName(const char* name, uint16_t* index) const;
    const char* GetCueNameById(uint32_t id) const;
    const char* GetCueNameByIndex(uint32_t index) const;
    int32_t GetCueIdByIndex(uint32_t index) const;
    int32_t GetCueIdByName(const char* name) const;
    uint16_t GetCueIndexById(uint32_t id) const;
    uint16_t GetCueIndexByName(const char* name) const;
    /// 1 with the row, 0 when the index is not below the number of cues.
    int32_t GetCueRow(uint32_t index, struct VyrVeskTblCsbCueRow* row) const;
    int32_t GetCueTriskControlMapByIndex(uint32_t index, const void** map, int32_t* count, bool* is_inline) const;
    int32_t GetCueTriskControlMapById(uint32_t id, const void** map, int32_t* count, bool* is_inline) const;
    uint32_t GetCueLengthByIndex(uint32_t index) const;
    uint32_t GetCueLengthById(uint32_t id) const;
    uint32_t GetCueLengthByName(const char* name) const;
    const char* GetCueUserDataById(uint32_t id) const;
    const char* GetCueUserDataByName(const char* name) const;
    int32_t IsWaveformCue(uint32_t index) const;
    int32_t HasParameterPalletByIndex(uint32_t index) const;
    /// Writes 0xFFFF back into the synth's or sequence's type-state work column.
    void ResetCueTypeState(uint32_t index) const;
    int32_t GetNumCues() const;
    int32_t GetNumSequences() const;
    int32_t ExistsCueById(uint32_t id) const;
    int32_t ExistsCueByName(const char* name) const;
    /// The id of the first cue that plays (type, index); `*id` unchanged when none does.
    void FindCueIdByReference(uint8_t type, uint16_t index, uint32_t* id) const;

    /// Banner texts of the supported range.
    static const char* LowBanner();
    static const char* HighBanner();

    /// The version of an image (0xFFFFFFFF and *ok 0 after "E2009120813:..." when it does not read).
    friend uint32_t vyrVeskTblCsb_ProbeVersion(void* image, int32_t size, int32_t* ok);

private:
    bool ReadHeader(void* image, int32_t size);
    bool Open(VyrVeskCsbTable which, uint32_t kind, uint16_t max_columns);
    bool OpenBlock(VyrVeskCsbTable which, const void* data, uint32_t size, uint16_t max_columns);
    bool LayOutCueLimits();
    bool LayOutStreamWork();
    void PrepareSequenceWork(VyrVeskCsbTable which, uint32_t work_column, uint32_t history_column,
                             uint32_t min_columns);
    bool OverlapsOtherCell(uint32_t own_column, uintptr_t begin, uintptr_t end) const;
    uint32_t TocColumn() const;
    bool HasHeaderColumn(uint32_t column) const { return header_.HasColumn(column); }
    uint32_t HeaderColumns() const { return header_.NumColumns(); }
    const void* HeaderCell(uint32_t column, uint32_t* size) const;

    uint32_t serial_;
    VyrVeskTblCsbSubTable header_;
    uint32_t version_;
    uint8_t type_;
    uint8_t target_;
    uint8_t character_encoding_type_;
    uint8_t cue_priority_type_;
    const char* version_string_;
    const void* md5_;
    const void* guid_;
    uint16_t num_cue_limit_lists_;
    uint16_t num_cue_limit_nodes_;
    uint16_t num_cue_limit_;
    float volume_;
    const char* name_;
    uint8_t* image_;
    uint32_t image_size_;
    VyrVeskTblCsbSubTable tables_[VYRVESKCSB_NUM_TABLES];
    VyrVeskCsbCueLimitList* cue_limit_lists_;
    VyrVeskCsbCueLimitNode* free_first_;
    VyrVeskCsbCueLimitNode* free_last_;
    int32_t free_count_;
    int32_t num_stream_qdps_;
    VyrVeskQdpHn* stream_handles_;
    const char** stream_names_;
    uint8_t* toc_work_;
    uint32_t toc_work_size_;
    uint32_t toc_column_;
    VyrVeskQdpHn inline_handle_[1];
    const char* inline_name_[1];
    bool single_stream_set_outside_;
    const void* stream_header_;
    uint32_t stream_header_size_;
    VyrVeskQdpHn memory_qdp_;
    uint8_t* memory_qdp_work_;
    char banners_[2][40];
    uint16_t header_row_offsets_[kVyrVeskQskMaxHeaderColumns];
    uint16_t header_constant_offsets_[kVyrVeskQskMaxHeaderColumns];
    uint8_t header_types_[kVyrVeskQskMaxHeaderColumns];
};

uint32_t vyrVeskTblCsb_ProbeVersion(void* image, int32_t size, int32_t* ok);
