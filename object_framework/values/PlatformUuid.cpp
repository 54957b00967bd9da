#include "object_framework/values/PlatformUuid.h"

#include <uuid/uuid.h>

#include <cstring>

namespace Vyrco::Pelago {

namespace {

// Record order (little-endian numbers) <-> text order (big-endian numbers). The swap is its own inverse.
void SwapRecordOrder(const uint8_t (&from)[16], uint8_t (&to)[16]) {
    const uint8_t copy[16] = {from[3], from[2], from[1],  from[0],  from[5],  from[4],  from[7],  from[6],
                              from[8], from[9], from[10], from[11], from[12], from[13], from[14], from[15]};
    std::memcpy(to, copy, sizeof copy);
}

}  // namespace

void PlatformUuidCreate(uint8_t (&record)[16]) {
    uuid_t bytes;
    uuid_generate_random(bytes);
    SwapRecordOrder(bytes, record);
}

void PlatformUuidCreateNil(uint8_t (&record)[16]) {
    std::memset(record, 0, sizeof record);
}

int PlatformUuidCompare(const uint8_t (&a)[16], const uint8_t (&b)[16]) {
    // In text order the numeric ordering of the fields is a plain byte-wise comparison.
    uint8_t ta[16];
    uint8_t tb[16];
    SwapRecordOrder(a, ta);
    SwapRecordOrder(b, tb);
    const int result = std::memcmp(ta, tb, sizeof ta);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int PlatformUuidToString(const uint8_t (&record)[16], std::string& text) {
    uuid_t bytes;
    SwapRecordOrder(record, bytes);
    char buffer[37];
    uuid_unparse_lower(bytes, buffer);
    text.assign(buffer, 36);
    return kPlatformUuidOk;
}

int PlatformUuidFromString(const char* text, uint8_t (&record)[16]) {
    if (text == nullptr) {
        return kPlatformUuidInvalidString;
    }
    uuid_t bytes;
    if (uuid_parse(text, bytes) != 0) {
        return kPlatformUuidInvalidString;
    }
    SwapRecordOrder(bytes, record);
    return kPlatformUuidOk;
}

}  // namespace Vyrco::Pelago
