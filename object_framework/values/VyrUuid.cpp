#include "object_framework/values/VyrUuid.h"

#include <cstring>

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/PlatformUuid.h"

namespace Vyrco {

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// The record is exactly the 16 bytes of the struct (checked by the static_assert in the header); the
// platform layer works on the raw bytes in record order.
using Bytes = uint8_t[16];

const Bytes& AsBytes(const vyr_uuid& id) {
    return *reinterpret_cast<const Bytes*>(&id);
}

}  // namespace

// Declared with the other predefined keys; defined here, where the type is complete.
const TypeKey& TypeKey::Uuid() noexcept {
    return TypeKeyOf<vyr_uuid>();
}

void vyr_uuid::Create() {
    Bytes bytes;
    PlatformUuidCreate(bytes);
    std::memcpy(this, bytes, sizeof bytes);
}

void vyr_uuid::CreateNil() {
    Bytes bytes;
    PlatformUuidCreateNil(bytes);
    std::memcpy(this, bytes, sizeof bytes);
}

bool vyr_uuid::IsNil() const {
    static constexpr Bytes kNil = {};
    return std::memcmp(this, kNil, sizeof kNil) == 0;
}

int vyr_uuid::Compare(const vyr_uuid& a, const vyr_uuid& b) {
    return PlatformUuidCompare(AsBytes(a), AsBytes(b));
}

void vyr_uuid::Copy(vyr_uuid& target, const vyr_uuid& source) {
    std::memcpy(&target, &source, sizeof source);
}

void vyr_uuid::ToString(std::string& text) const {
    std::string formatted;
    if (PlatformUuidToString(AsBytes(*this), formatted) == kPlatformUuidOk) {
        text = std::move(formatted);
    }
}

std::string vyr_uuid::ToString() const {
    std::string text;
    ToString(text);
    return text;
}

int vyr_uuid::FromString(const std::string& text) {
    Bytes bytes;
    const int status = PlatformUuidFromString(text.c_str(), bytes);
    if (status == kPlatformUuidOk) {
        std::memcpy(this, bytes, sizeof bytes);
    }
    return status;
}

void vyr_uuid::SwapByteOrder(const vyr_uuid& source, vyr_uuid& target) {
    const Bytes& s = AsBytes(source);
    const Bytes swapped = {s[3], s[2], s[1],  s[0],  s[5],  s[4],  s[7],  s[6],
                           s[8], s[9], s[10], s[11], s[12], s[13], s[14], s[15]};
    std::memcpy(&target, swapped, sizeof swapped);
}

}  // namespace Vyrco
