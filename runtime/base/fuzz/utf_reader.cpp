// libFuzzer harness of the `@UTF` reader: any byte string as a table image; every cell of every column is
// read with every accessor. The sanitizers catch any read outside the image.
#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrUtfReader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0xFFFFFFFFu) {
        return 0;
    }
    std::vector<uint8_t> image(data, data + size);  // exact-size heap copy: overreads hit the redzone
    std::vector<uint16_t> row_offsets(256), constant_offsets(256);
    std::vector<uint8_t> types(256);
    VyrUtfReader reader{};
    if (vyrUtfReader_Initialize(&reader, image.data(), static_cast<uint32_t>(size), 256, row_offsets.data(),
                                constant_offsets.data(), types.data()) == nullptr) {
        return 0;
    }
    // Bound the work per input; one row past the end and one column past the end are read as well.
    const uint32_t rows = reader.num_rows < 64 ? reader.num_rows + 1 : 64;
    uint64_t sink = 0;
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c <= reader.num_columns; ++c) {
            sink += vyrUtfReader_GetUint8(&reader, r, c);
            sink += vyrUtfReader_GetUint16(&reader, r, c);
            sink += vyrUtfReader_GetUint32(&reader, r, c);
            sink += vyrUtfReader_GetUint64(&reader, r, c);
            uint32_t v32 = 0;
            vyrUtfReader_GetValue32(&reader, r, c, &v32);
            sink += v32;
            if (const char* s = vyrUtfReader_GetString(&reader, r, c)) {
                sink += std::strlen(s);
            }
            const void* p = nullptr;
            uint32_t n = 0;
            if (vyrUtfReader_GetData(&reader, r, c, &p, &n) != nullptr && n > 0) {
                const auto* bytes = static_cast<const uint8_t*>(p);
                sink += bytes[0] + bytes[n - 1];
            }
        }
    }
    // The small form on the same image.
    VyrUtfReader small{};
    if (vyrUtfReader_InitializeSmall(&small, image.data(), static_cast<uint32_t>(size)) != nullptr &&
        small.num_rows > 0) {
        sink += vyrUtfReader_GetUint32(&small, 0, 0);
    }
    volatile uint64_t keep = sink;
    (void)keep;
    return 0;
}
