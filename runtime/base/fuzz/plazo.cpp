// libFuzzer harness of the Plazo decoder: any byte string as a compressed file, decompressed into a
// separate buffer and in place; the sanitizers catch any read or write outside the two buffers.
#include "runtime/base/VyrPlazo.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr int64_t kMaxOutput = 1 << 20;
    const auto in_size = static_cast<int64_t>(size);
    VyrPlazoDecoder decoder{};
    vyrPlazo_IsCompressed(data, in_size);
    int64_t out_size = vyrPlazo_GetDecompressedSize(&decoder, data, in_size, nullptr);
    if (out_size < 0 || out_size > kMaxOutput) {
        // No usable header: still run the stream decoder, with a destination sized from the input.
        out_size = kVyrPlazoRawPrefixSize + 3 * in_size;
    }
    std::vector<uint8_t> input(data, data + size);  // exact-size heap copy: overreads hit the redzone
    std::vector<uint8_t> out(static_cast<size_t>(out_size));
    const int64_t r = vyrPlazo_Decompress(&decoder, input.data(), in_size, out.data(), out_size);
    if (r != 0 && r != out_size) {
        __builtin_trap();
    }
    if (out_size >= in_size) {
        std::vector<uint8_t> buffer(static_cast<size_t>(out_size));
        std::memcpy(buffer.data(), data, size);
        const int64_t r2 = vyrPlazo_Decompress(&decoder, buffer.data(), in_size, buffer.data(), out_size);
        // When both succeed they must agree: in place is only a question of room, never of result.
        if (r2 != 0 && (r == 0 || std::memcmp(buffer.data(), out.data(), out.size()) != 0)) {
            __builtin_trap();
        }
    }
    return 0;
}
