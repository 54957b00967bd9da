#include "runtime/full/VyrVeskDecrypter.h"

#include "runtime/codecs/VyrVeskCodecZqv.h"
#include "runtime/codecs/format/VyrZqvFormat.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

VyrVeskDecrypterHn g_current = nullptr;
VyrVeskDecrypterHn g_second = nullptr;  // no operation fills it; finalisation still clears it

// What the monitor replays of the creation while the decrypter exists.
struct CreationRecord {
    bool created;
    const VyrVeskDecrypterConfig* config;
    void* work;
    int32_t work_size;
    VyrVeskDecrypterHn handle;
};
CreationRecord g_creation{};

// The Klq key table: 256 bytes drawn from the key by a SplitMix64 stream.
void buildKeyTable(uint64_t key, uint8_t* table) {
    uint64_t x = key;
    for (int i = 0; i < 256; i += 8) {
        x += 0x9E3779B97F4A7C15ULL;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        std::memcpy(table + i, &z, 8);
    }
}

}  // namespace

int32_t vyrVeskDecrypter_CalculateWorkSize(const VyrVeskDecrypterConfig*) {
    return VYRVESK_DECRYPTER_WORK_SIZE;
}

VyrVeskDecrypterHn vyrVeskDecrypter_Create(const VyrVeskDecrypterConfig* config, void* work, int32_t work_size) {
    if (g_current != nullptr || config == nullptr || config->key == 0) {
        return nullptr;
    }
    void* owned = nullptr;
    if (work == nullptr && work_size == 0) {
        owned = std::calloc(1, VYRVESK_DECRYPTER_WORK_SIZE);
        if (owned == nullptr) {
            return nullptr;
        }
        work = owned;
        work_size = VYRVESK_DECRYPTER_WORK_SIZE;
    }
    if (work == nullptr || work_size < VYRVESK_DECRYPTER_WORK_SIZE) {
        return nullptr;
    }
    std::memset(work, 0, VYRVESK_DECRYPTER_WORK_SIZE);
    const auto address = (reinterpret_cast<uintptr_t>(work) + 7) / 8 * 8;
    auto* record = new (reinterpret_cast<void*>(address)) VyrVeskDecrypterObj{};
    record->allocated_work = owned;
    const VyrZqvKeyTriple triple = vyrZqvFormat_SplitKey(config->key);
    record->key_count = 1;
    record->zqv_start = triple.start;
    record->zqv_multiplier = triple.multiplier;
    record->zqv_increment = triple.increment;
    buildKeyTable(config->key, record->key_table);
    vyrVeskZqv_SetKey(triple.start, triple.multiplier, triple.increment);
    g_current = record;
    g_creation = {true, config, work, work_size, record};
    return record;
}

void vyrVeskDecrypter_Destroy(VyrVeskDecrypterHn decrypter) {
    g_creation.created = false;
    if (decrypter == nullptr) {
        return;
    }
    vyrVeskZqv_SetKey(0, 0, 0);
    void* owned = decrypter->allocated_work;
    std::memset(static_cast<void*>(decrypter), 0, sizeof *decrypter);
    if (g_current == decrypter) {
        g_current = nullptr;
    }
    if (g_second == decrypter) {
        g_second = nullptr;
    }
    std::free(owned);
}

int32_t vyrVeskDecrypter_IsActive() {
    return g_current != nullptr ? 1 : 0;
}

VyrVeskDecrypterHn vyrVeskDecrypter_GetCurrent() {
    return g_current;
}

uint16_t vyrVeskDecrypter_SplitKey(uint64_t key, uint16_t* start, uint16_t* multiplier, uint16_t* increment) {
    const VyrZqvKeyTriple triple = vyrZqvFormat_SplitKey(key);
    if (start != nullptr) {
        *start = triple.start;
    }
    if (multiplier != nullptr) {
        *multiplier = triple.multiplier;
    }
    if (increment != nullptr) {
        *increment = triple.increment;
    }
    return triple.increment;
}

void vyrVeskDecrypter_InitializeModule() {
    g_second = nullptr;
}

void vyrVeskDecrypter_FinalizeModule() {
    if (g_current != nullptr) {
        vyrVeskDecrypter_Destroy(g_current);
    }
    if (g_second != nullptr) {
        vyrVeskDecrypter_Destroy(g_second);
    }
}
