#include "runtime/config/VyrVeskExQgnBehaviour.h"

#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/config/VyrVeskExDspBusSetting.h"
#include "runtime/config/VyrVeskExQgnRegistration.h"
#include "runtime/config/VyrVeskExVoicePoolRelease.h"
#include "runtime/core/VyrVeskChannelConfig.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/oskel/VyrVeskExOskel.h"
#include "runtime/streaming/VyrVeskQdpMemory.h"

namespace {

int32_t g_mixer_count = 0;

const VyrVeskTblCsbSubTable* behaviours(const VyrVeskTblQgn* table) {
    if (table == nullptr || table->data == nullptr) {
        return nullptr;
    }
    return &table->tables[VYRVESKQGN_BEHAVIOR_AT_REGISTRATION];
}

const VyrVeskTblCsbSubTable* registeredBehaviours() {
    return behaviours(vyrVeskEx_GetRegisteredQgn());
}

struct Block {
    const uint8_t* data;
    uint32_t size;
};

Block blockOf(const VyrVeskTblCsbSubTable* t, uint32_t row) {
    Block b = {nullptr, 0};
    b.data = static_cast<const uint8_t*>(t->Data(row, 1, &b.size));
    if (b.data == nullptr) {
        b.size = 0;
    }
    return b;
}

// The first row of `kind`, −1 when none.
int32_t firstRow(const VyrVeskTblCsbSubTable* t, uint16_t kind) {
    for (uint32_t row = 0; t != nullptr && row < t->num_rows; ++row) {
        if (t->U16(row, 0) == kind) {
            return static_cast<int32_t>(row);
        }
    }
    return -1;
}

// Calls `f` with every command of a row's block, up to command 0 (unless `past_zero`) or the block's end.
template <typename F>
void walkCommands(const VyrVeskTblCsbSubTable* t, uint32_t row, bool past_zero, F f) {
    const Block b = blockOf(t, row);
    uint32_t at = 0;
    VyrVeskQgnCommand c = {};
    while (vyrVeskQgnCommand_Next(b.data, b.size, &at, &c) && (past_zero || c.command != 0)) {
        f(c);
    }
}

void unsupported(const char* text, uint16_t command) {
    vyrErr_Notify1(VYRERR_LEVEL_WARNING, text, command);
}

uint32_t be(const uint8_t* p, uint32_t n) {
    uint32_t v = 0;
    for (uint32_t i = 0; i < n; ++i) {
        v = (v << 8) | p[i];
    }
    return v;
}

// A registration rack is built when the binary has a record of `kind` and an allocator is registered
// (else `warning`).
bool rackWanted(uint16_t kind, const char* warning) {
    if (vyrVeskQgn_FindBehaviour(kind, nullptr) == 0) {
        return false;
    }
    if (vyrVesk_IsAllocatorRegistered() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, warning);
        return false;
    }
    return true;
}

int32_t rendererFrequencyConfig(VyrVeskExOskelRackConfig* config) {
    VyrVeskExOskelOutputConfig out = {};
    const int32_t ok = vyrVeskExOskel_GetOutputConfig(&out);
    *config = VyrVeskExOskelRackConfig{};
    config->server_frequency = out.server_frequency;
    config->output_sampling_rate = 48000;
    config->output_rack_id = 0;
    config->output_channels = out.output_channels;
    config->speaker_mapping = out.speaker_mapping;
    return ok;
}

}  // namespace

bool vyrVeskQgnCommand_Next(const uint8_t* block, uint32_t size, uint32_t* offset, VyrVeskQgnCommand* out) {
    if (block == nullptr || *offset + 3 > size) {
        return false;
    }
    const uint8_t* p = block + *offset;
    out->command = static_cast<uint16_t>((p[0] << 8) | p[1]);
    out->length = p[2];
    out->arguments = p + 3;
    if (*offset + 3 + out->length > size) {
        return false;  // a record that does not fit its block ends it
    }
    *offset += 3u + out->length;
    return true;
}

int32_t vyrVeskQgn_FindBehaviour(uint16_t kind, int32_t* enabled) {
    const VyrVeskTblCsbSubTable* t = registeredBehaviours();
    const int32_t row = firstRow(t, kind);
    if (row < 0) {
        return 0;
    }
    walkCommands(t, static_cast<uint32_t>(row), false, [&](const VyrVeskQgnCommand& c) {
        if (c.command == 144) {
            if (enabled != nullptr) {
                *enabled = 1;
            }
        } else if (c.command != 151) {
            unsupported("W2023051201:Not support command(%d)", c.command);
        }
    });
    return 1;
}

int32_t vyrVeskQgn_GetBinauralizerType(const VyrVeskTblQgn* table, int32_t* type) {
    const VyrVeskTblCsbSubTable* t = behaviours(table);
    int32_t found = 0;
    for (uint32_t row = 0; t != nullptr && row < t->num_rows; ++row) {
        if (t->U16(row, 0) != VYRVESKQGN_BEHAVIOUR_BINAURALIZER) {
            continue;
        }
        walkCommands(t, row, false, [&](const VyrVeskQgnCommand& c) {
            if (c.command != 152) {
                unsupported("W2023103000:Not support command(%d)", c.command);
            } else if (c.length >= 1) {
                if (type != nullptr) {
                    *type = c.arguments[0];
                }
                found = 1;
            }
        });
    }
    return found;
}

int32_t vyrVeskQgn_GetObjectBasedOutputMode(int32_t* mode) {
    if (mode == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2023102700", VYRERR_INVALID_PARAMETER);
        return 0;
    }
    const VyrVeskTblCsbSubTable* t = registeredBehaviours();
    const int32_t row = firstRow(t, VYRVESKQGN_BEHAVIOUR_OBJECT_BASED);
    int32_t found = 0;
    if (row >= 0) {
        walkCommands(t, static_cast<uint32_t>(row), false, [&](const VyrVeskQgnCommand& c) {
            if (c.command == 151 && c.length >= 1) {
                *mode = c.arguments[0];
                found = 1;
            } else if (c.command != 144 && c.command != 152 && c.command != 151) {
                unsupported("W2023102701:Not support command(%d)", c.command);
            }
        });
    }
    return found;
}

int32_t vyrVeskQgn_IsObjectBasedOutputEnabled() {
    const VyrVeskTblCsbSubTable* t = registeredBehaviours();
    const int32_t row = firstRow(t, VYRVESKQGN_BEHAVIOUR_OBJECT_BASED);
    int32_t enabled = 0;
    if (row >= 0) {
        walkCommands(t, static_cast<uint32_t>(row), false, [&](const VyrVeskQgnCommand& c) {
            if (c.command == 144) {
                enabled = 1;
            } else if (c.command != 151 && c.command != 152) {
                unsupported("W2023110700:Not support command(%d)", c.command);
            }
        });
    }
    return enabled;
}

int32_t vyrVeskQgn_IsSpecialOutputUsed() {
    const VyrVeskTblCsbSubTable* t = registeredBehaviours();
    int32_t used = 0;
    for (uint32_t row = 0; t != nullptr && row < t->num_rows && used == 0; ++row) {
        const uint16_t kind = t->U16(row, 0);
        if ((kind >= 5 && kind <= 7) || kind == 10 || (kind >= 16 && kind <= 19)) {
            walkCommands(t, row, false, [&](const VyrVeskQgnCommand& c) { used |= c.command == 144 ? 1 : 0; });
        }
    }
    return used;
}

int32_t vyrVeskQgn_ApplyMixerCount() {
    const VyrVeskTblCsbSubTable* t = registeredBehaviours();
    const int32_t row = firstRow(t, VYRVESKQGN_BEHAVIOUR_MIXERS);
    if (row < 0) {
        return 0;
    }
    // The only block that goes on past command 0.
    walkCommands(t, static_cast<uint32_t>(row), true, [](const VyrVeskQgnCommand& c) {
        if (c.command == 153 && c.length >= 1 && c.arguments[0] != 0) {
            g_mixer_count = c.arguments[0];
        }
    });
    return 1;
}

int32_t vyrVeskQgn_GetMixerCount() {
    return g_mixer_count != 0 ? g_mixer_count : 1;
}

void vyrVeskQgn_ResetMixerCount() {
    g_mixer_count = 0;
}

void vyrVeskQgn_ApplyAmbisonicsFormat() {
    const VyrVeskTblCsbSubTable* t = registeredBehaviours();
    bool applied = false;
    for (uint32_t row = 0; t != nullptr && row < t->num_rows && !applied; ++row) {
        if (t->U16(row, 0) != VYRVESKQGN_BEHAVIOUR_AMBISONICS_FORMAT) {
            continue;
        }
        walkCommands(t, row, false, [&](const VyrVeskQgnCommand& c) {
            if (c.command != 143) {
                unsupported("W2023013001:Not support command(%d)", c.command);
            } else if (c.length >= 1) {
                vyrVesk_SetAmbisonicsFormat(c.arguments[0]);
                applied = true;
            }
        });
    }
}

void vyrVeskQgn_ApplyChannelOrders() {
    const VyrVeskTblCsbSubTable* t = registeredBehaviours();
    for (uint32_t row = 0; t != nullptr && row < t->num_rows; ++row) {
        if (t->U16(row, 0) != VYRVESKQGN_BEHAVIOUR_CHANNEL_ORDERS) {
            continue;
        }
        walkCommands(t, row, false, [](const VyrVeskQgnCommand& c) {
            if (c.command != 150) {
                unsupported("W2023051101:Not support command(%d)", c.command);
                return;
            }
            if (c.length < 1) {
                return;
            }
            const int32_t n = c.arguments[0];
            int32_t order[16] = {};
            if (n <= 16) {
                if (1 + n > c.length) {
                    return;  // indexes beyond the record's own bytes are not read
                }
                for (int32_t i = 0; i < n; ++i) {
                    order[i] = c.arguments[1 + i];
                }
            }
            vyrVesk_SetChannelOrder(n, order);
        });
    }
}

void vyrVeskQgn_ReadKlqPoolConfig(const uint8_t* block, uint32_t size, VyrVeskExKlqVoicePoolConfig* config) {
    *config = VyrVeskExKlqVoicePoolConfig{0, 8, 2, 48000, 0, 2, 0, nullptr, 0, 1};
    uint32_t at = 0;
    VyrVeskQgnCommand c = {};
    while (vyrVeskQgnCommand_Next(block, size, &at, &c) && c.command != 0) {
        switch (c.command) {
        case 137:
            if (c.length >= 4) {
                config->identifier = be(c.arguments, 4) & 0xFFFF;
            }
            break;
        case 138:
            if (c.length >= 2) {
                config->num_voices = static_cast<int32_t>(be(c.arguments, 2));
            }
            break;
        case 139:
            if (c.length >= 1) {
                config->max_channels = c.arguments[0];
            }
            break;
        case 140:
            if (c.length >= 1) {
                config->byte_setting = c.arguments[0];
            }
            break;
        case 141:
            if (c.length >= 4) {
                config->max_sampling_rate = static_cast<int32_t>(be(c.arguments, 4));
            }
            break;
        case 142:
            if (c.length >= 1) {
                config->streaming_flag = c.arguments[0] != 0 ? 1 : 0;
                config->second_streaming_flag = c.arguments[0] == 2 ? 1 : 0;
            }
            break;
        default:
            unsupported("W2022120801:Not support command(%d)", c.command);
            break;
        }
    }
}

void vyrVeskQgn_CreateKlqVoicePools() {
    const VyrVeskTblCsbSubTable* t = registeredBehaviours();
    for (uint32_t row = 0; t != nullptr && row < t->num_rows; ++row) {
        if (t->U16(row, 0) != VYRVESKQGN_BEHAVIOUR_KLQ_POOL) {
            continue;
        }
        if (vyrVesk_IsAllocatorRegistered() == 0) {
            vyrErr_Notify0(VYRERR_LEVEL_WARNING,
                           "W2022120802:The Klq voice_pool could not be created because the allocator was not "
                           "registered.");
            continue;
        }
        const Block b = blockOf(t, row);
        VyrVeskExKlqVoicePoolConfig config = {};
        vyrVeskQgn_ReadKlqPoolConfig(b.data, b.size, &config);
        VyrVeskExVoicePoolHn pool = vyrVeskExVoicePool_AllocateKlqVoicePoolInternal(&config, nullptr, 0);
        if (pool != nullptr) {
            vyrVeskVoicePool_SetQgnOwned(pool);
            t->WriteU64(row, 2, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pool)));
        }
    }
}

void vyrVeskQgn_FreeKlqVoicePools() {
    const VyrVeskTblCsbSubTable* t = registeredBehaviours();
    for (uint32_t row = 0; t != nullptr && row < t->num_rows; ++row) {
        if (t->U16(row, 0) != VYRVESKQGN_BEHAVIOUR_KLQ_POOL) {
            continue;
        }
        auto* pool = reinterpret_cast<VyrVeskExVoicePoolHn>(static_cast<uintptr_t>(t->U64(row, 2)));
        if (pool == nullptr) {
            continue;
        }
        // Only a pool that is still listed is freed: the handle column lives in the binary's bytes.
        VyrVeskExVoicePoolHn listed = vyrVeskVoicePool_GetFirst();
        while (listed != nullptr && listed != pool) {
            listed = listed->next;
        }
        if (listed != nullptr) {
            vyrVeskVoicePool_FreeInternal(pool);
        }
        t->WriteU64(row, 2, 0);
    }
}

// ---- racks ----------------------------------------------------------------------------------------------

void vyrVeskQgn_CreateAmbisonicsRack() {
    int32_t config_type = 0;
    if (vyrVeskQgn_FindBehaviour(VYRVESKQGN_BEHAVIOUR_AMBISONICS_3, nullptr) != 0) {
        config_type = 11;
    } else if (vyrVeskQgn_FindBehaviour(VYRVESKQGN_BEHAVIOUR_AMBISONICS_2, nullptr) != 0) {
        config_type = 10;
    } else if (vyrVeskQgn_FindBehaviour(VYRVESKQGN_BEHAVIOUR_AMBISONICS_1, nullptr) != 0) {
        config_type = 9;
    } else {
        config_type = vyrVeskQgn_GetAmbisonicsChannelConfig();
    }
    if (config_type == 0) {
        return;
    }
    if (vyrVesk_IsAllocatorRegistered() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING,
                       "W2022120538:The Oskel rack for Ambisonics output could not be created because the allocator "
                       "was not registered.");
        return;
    }
    if (vyrVeskExOskel_IsInitialized() == 0 || vyrVeskQgn_GetMixerOperationMethod() != 0) {
        return;
    }
    VyrVeskExOskelRackConfig config = {};
    rendererFrequencyConfig(&config);
    config.num_buses = 1;
    config.speaker_mapping = config_type;
    config.sound_renderer_type = 0x10004;
    vyrVeskExOskel_SetNextRackKind(VYRVESKOSKEL_RACK_KIND_AMBISONICS);
    const int32_t id = vyrVeskExOskelRack_CreateQgnLinkageRack(&config, nullptr, 0);
    if (id > 0 && vyrVeskExOskelRack_AttachToOutputPort(id, "_ambisonics") == 0) {
        vyrVeskExOskelRack_AttachToOutputPort(id, "_reserverd_outputport_ambisonics");
    }
    vyrVeskExOskel_SetNextRackKind(VYRVESKOSKEL_RACK_KIND_TOOL_PREVIEW);
    vyrVeskExOskelRack_CreateToolPreviewRack(&config, nullptr, 0);
}

void vyrVeskQgn_Create714Rack() {
    if (!rackWanted(VYRVESKQGN_BEHAVIOUR_714, "W2022113001:The Oskel rack for 7.1.4 ch output could not be created "
                                               "because the allocator was not registered.")) {
        return;
    }
    VyrVeskExOskelRackConfig config = {};
    rendererFrequencyConfig(&config);
    config.num_buses = 1;
    config.output_channels = 12;
    config.speaker_mapping = 7;
    config.sound_renderer_type = 4;
    vyrVeskExOskel_SetNextRackKind(VYRVESKOSKEL_RACK_KIND_714);
    vyrVeskExOskelRack_CreateQgnLinkageRack(&config, nullptr, 0);
    const int32_t id = vyrVeskExOskelRack_GetQgnLinkageRackId(4);
    if (id < 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2022120522:7.1.4 ch Oskel Rack is not created.");
        return;
    }
    if (id > 0) {
        vyrVeskExOskelRack_AttachToOutputPort(id, "_7_1_4");
    }
}

void vyrVeskQgn_CreateObjectBasedRack() {
    if (!rackWanted(VYRVESKQGN_BEHAVIOUR_OBJECT_BASED, "W2023101801:The Oskel rack for OBA output could not be "
                                                       "created because the allocator was not registered.")) {
        return;
    }
    int32_t mode = 0;
    vyrVeskQgn_GetObjectBasedOutputMode(&mode);
    VyrVeskExOskelRackConfig renderer = {};
    rendererFrequencyConfig(&renderer);
    int32_t fallback = -1;
    if (mode == 1) {
        fallback = 0;
    } else if (mode == 2) {
        VyrVeskExOskelRackConfig config = renderer;
        config.num_buses = 1;
        config.sound_renderer_type = 4;
        vyrVeskExOskel_SetNextRackKind(VYRVESKOSKEL_RACK_KIND_FALLBACK);
        fallback = vyrVeskExOskelRack_CreateFallbackRack(&config, nullptr, 0);
    }
    vyrVeskExOskel_SetObjectBasedFallbackRack(fallback);
    struct {
        int32_t fallback_rack_id;
    } context = {fallback};
    VyrVeskExOskelRackConfig config = renderer;
    config.num_buses = 1;
    config.output_channels = vyrVeskQgn_IsObjectBasedOutputEnabled() != 0 ? 16 : renderer.output_channels;
    config.speaker_mapping = 16;
    config.sound_renderer_type = 0x30004;
    config.context = &context;
    vyrVeskExOskel_SetNextRackKind(VYRVESKOSKEL_RACK_KIND_OBJECT_BASED);
    const int32_t id = vyrVeskExOskelRack_CreateQgnLinkageRack(&config, nullptr, 0);
    if (id == -1) {
        return;
    }
    vyrVeskExOskelRack_AttachToOutputPort(id, "_object_based_audio");
}

void vyrVeskQgn_CreatePassThroughRack() {
    if (!rackWanted(VYRVESKQGN_BEHAVIOUR_PASS_THROUGH, "W2023102401:The Oskel rack for Pass Through output could "
                                                       "not be created because the allocator was not registered.")) {
        return;
    }
    VyrVeskExOskelRackConfig config = {};
    rendererFrequencyConfig(&config);
    config.num_buses = vyrVeskTblQgn_GetMaxBuses(vyrVeskEx_GetRegisteredQgn());
    config.sound_renderer_type = 0x20004;
    vyrVeskExOskel_SetNextRackKind(VYRVESKOSKEL_RACK_KIND_PASS_THROUGH);
    const int32_t id = vyrVeskExOskelRack_CreateQgnLinkageRack(&config, nullptr, 0);
    if (id <= 0 || vyrVeskExOskelRack_AttachToOutputPort(id, "_pass_through") == 0) {
        return;
    }
    const VyrVeskTblQgn* table = vyrVeskEx_GetRegisteredQgn();
    const VyrVeskTblCsbSubTable& ports = table->tables[VYRVESKQGN_OUTPUT_PORT_TABLE];
    const uint32_t row = ports.FindByString(0, "_pass_through");
    if (row != 0xFFFFFFFFu && table->version >= 0x01330000) {
        const char* mixer = ports.Str(row, 3);
        if (mixer != nullptr && mixer[0] != '\0') {
            vyrVeskExDspBusSetting_AttachByName(id, mixer);
        }
    }
}

void vyrVeskQgn_BuildRegistrationObjects() {
    vyrVeskQgn_ApplyMixerCount();
    vyrVeskQgn_CreateAmbisonicsRack();
    if (vyrVeskExOskel_IsInitialized() != 0 && vyrVeskQgn_GetMixerOperationMethod() == 0) {
        vyrVeskQgn_Create714Rack();
        vyrVeskQgn_CreateObjectBasedRack();
        vyrVeskQgn_CreatePassThroughRack();
    }
    vyrVeskQgn_ApplyAmbisonicsFormat();
    vyrVeskQgn_ApplyChannelOrders();
    vyrVeskQgn_CreateKlqVoicePools();
}

// ---- HRTF -----------------------------------------------------------------------------------------------

namespace {

struct HrtfEntry {
    int32_t id;  ///< active HRTF id, 0 when not active
    int32_t reserved;
    void* object;
};

// The entry array of the registered binary and its capacity, null when it cannot hold the table's rows.
HrtfEntry* hrtfEntries(const VyrVeskTblQgn* table, uint32_t* capacity) {
    const VyrVeskTblCsbSubTable& archive = table->tables[VYRVESKQGN_HRTF_QDP];
    uint32_t size = 0;
    const void* block = archive.Data(0, 0, &size);
    if (block == nullptr || size == 0) {
        return nullptr;
    }
    const uintptr_t start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    if (aligned - start >= size) {
        return nullptr;
    }
    const uint32_t usable = static_cast<uint32_t>(size - (aligned - start));
    const uint32_t rows = table->tables[VYRVESKQGN_HRTF_TABLE].num_rows;
    // The entries hold pointers: all of them inside the block, sharing no byte with cells the runtime writes.
    if (uint64_t{rows} * sizeof(HrtfEntry) > usable ||
        vyrVeskTblQgn_OverlapsOtherCell(table, VYRVESKQGN_HRTF_QDP, aligned, aligned + rows * sizeof(HrtfEntry))) {
        return nullptr;
    }
    *capacity = rows;
    return reinterpret_cast<HrtfEntry*>(aligned);
}

}  // namespace

void vyrVeskQgn_ActivateHrtf() {
    VyrVeskTblQgn* table = vyrVeskEx_GetRegisteredQgn();
    if (table == nullptr || table->data == nullptr || table->version < 0x01350100) {
        return;
    }
    const VyrVeskTblCsbSubTable& rows = table->tables[VYRVESKQGN_HRTF_TABLE];
    if (rows.num_rows == 0) {
        return;
    }
    if (vyrVesk_IsAllocatorRegistered() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING,
                       "W2024122501:The HRTF for RazivuV could not be activated because the allocator was not "
                       "registered.");
        return;
    }
    uint32_t capacity = 0;
    HrtfEntry* entries = hrtfEntries(table, &capacity);
    uint32_t archive_size = 0;
    const void* archive = table->tables[VYRVESKQGN_HRTF_QDP].Data(0, 1, &archive_size);
    if (entries == nullptr || archive == nullptr || archive_size == 0) {
        return;
    }
    table->hrtf_entries = entries;
    VyrVeskQdpHn qdp = vyrVeskQdpMemory_CreateChecked(archive, archive_size, nullptr, 0);
    const VyrVeskRazivuVInterface* raziv = vyrVeskExOskel_GetRazivuVInterface();
    if (qdp == nullptr) {
        return;
    }
    if (vyrVeskExOskel_IsRazivuVEnabled() == 0 || raziv == nullptr) {
        vyrVeskQdp_Destroy(qdp);
        return;
    }
    for (uint32_t row = 0; row < rows.num_rows && row < capacity; ++row) {
        const uint32_t id = rows.U32(row, 0);
        if (id < 2 || entries[row].id != 0) {
            continue;
        }
        const uint32_t encrypted = rows.U32(row, 2);
        const uint32_t decrypted = rows.U32(row, 3);
        const void* file = nullptr;
        uint32_t file_size = 0;
        if (vyrVeskQdpMemory_GetContentById(qdp, rows.U16(row, 4), &file, &file_size) == 0 || encrypted > file_size) {
            continue;  // the stored size must lie inside the archive's file
        }
        void* copy = vyrVesk_Malloc(encrypted);
        if (copy == nullptr) {
            continue;
        }
        std::memcpy(copy, file, encrypted);
        entries[row].id = static_cast<int32_t>(id - 1);
        entries[row].object = raziv->LoadHrtf != nullptr ? raziv->LoadHrtf(file, decrypted, copy, encrypted) : nullptr;
        if (raziv->ActivateHrtf != nullptr) {
            raziv->ActivateHrtf(entries[row].id, entries[row].object);
        }
        vyrVesk_Free(copy);
    }
    vyrVeskQdp_Destroy(qdp);
}

void vyrVeskEx_ActivateQgnHrtf() {
    vyrVeskQgn_ActivateHrtf();
}

void vyrVeskEx_ReleaseQgnHrtf() {
    const VyrVeskRazivuVInterface* raziv = vyrVeskExOskel_GetRazivuVInterface();
    if (raziv != nullptr && raziv->ReleaseAllHrtfs != nullptr) {
        raziv->ReleaseAllHrtfs();
    }
}

void* vyrVeskQgn_GetHrtfObject(int32_t id) {
    const VyrVeskTblQgn* table = vyrVeskEx_GetRegisteredQgn();
    if (table == nullptr || table->data == nullptr || table->hrtf_entries == nullptr) {
        return nullptr;
    }
    const auto* entries = static_cast<const HrtfEntry*>(table->hrtf_entries);
    void* found = nullptr;
    for (uint32_t row = 0; row < table->tables[VYRVESKQGN_HRTF_TABLE].num_rows; ++row) {
        if (entries[row].id == id && id != 0) {
            found = entries[row].object;
        }
    }
    return found;
}
