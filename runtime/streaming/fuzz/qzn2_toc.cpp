// libFuzzer harness of the QZN2 table-of-contents reader and the memory wave-bank handle: any byte
// string as a bank image. Every content the reader gives out must lie inside the image; the handle is
// created both with and without the image check, and every content it finds is read to its last byte
// (a byte outside the exact-size copy lands in a redzone).
#include "runtime/streaming/VyrQzn2Toc.h"
#include "runtime/streaming/VyrVeskQdpMemory.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

volatile uint8_t g_sink;

void touch(const void* address, uint32_t size) {
    if (size > 0) {
        const auto* bytes = static_cast<const uint8_t*>(address);
        g_sink = static_cast<uint8_t>(bytes[0] ^ bytes[size - 1]);
    }
}

void readEveryContent(VyrVeskQdpHn qdp, const std::vector<uint8_t>& image) {
    const int32_t count = vyrVeskQdpMemory_GetNumContents(qdp);
    for (int32_t i = 0; i < count && i < 4096; ++i) {
        const int32_t id = vyrVeskQdpMemory_GetIdByIndex(qdp, i);
        const void* address = nullptr;
        uint32_t size = 0;
        if (vyrVeskQdpMemory_GetContentById(qdp, id, &address, &size) == 0) {
            continue;
        }
        const auto* start = static_cast<const uint8_t*>(address);
        if (start < image.data() || start + size > image.data() + image.size()) {
            __builtin_trap();  // a content outside the image
        }
        touch(address, size);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> image(data, data + size);
    const VyrQzn2Toc toc{image.data(), image.size()};
    const int64_t header_size = vyrQzn2Toc_GetHeaderSize(&toc);
    const uint32_t count = vyrQzn2Toc_GetNumContents(&toc);
    if (vyrQzn2Toc_IsComplete(&toc) != 0) {
        for (uint32_t i = 0; i < count && i < 4096; ++i) {
            const int64_t id = vyrQzn2Toc_GetId(&toc, i);
            const int32_t found = vyrQzn2Toc_FindIndex(&toc, static_cast<int32_t>(id));
            uint64_t start = 0;
            uint32_t content_size = 0;
            if (vyrQzn2Toc_GetContent(&toc, i, image.size(), &start, &content_size) != 0) {
                if (start + content_size > image.size()) {
                    __builtin_trap();
                }
                touch(image.data() + start, content_size);
            }
            if (found >= 0 && vyrQzn2Toc_GetId(&toc, static_cast<uint32_t>(found)) != id) {
                __builtin_trap();  // the search found another id
            }
        }
        if (vyrQzn2Toc_Check(&toc, image.size()) != 0 && header_size > static_cast<int64_t>(image.size())) {
            __builtin_trap();
        }
    }
    uint8_t area[kVyrVeskQdpMemoryHandleSize];
    if (VyrVeskQdpHn checked = vyrVeskQdpMemory_CreateChecked(image.data(), static_cast<int64_t>(image.size()), area,
                                                              sizeof area)) {
        readEveryContent(checked, image);
        vyrVeskQdp_Destroy(checked);
    }
    if (!image.empty()) {
        if (VyrVeskQdpHn unchecked =
                vyrVeskQdpMemory_Create(image.data(), static_cast<int64_t>(image.size()), area, sizeof area)) {
            readEveryContent(unchecked, image);
            vyrVeskQdp_Destroy(unchecked);
        }
    }
    return 0;
}
