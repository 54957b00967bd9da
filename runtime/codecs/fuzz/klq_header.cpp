// libFuzzer harness of the Klq header parser, the field scan the plug-ins use and the header probe's Klq
// decoder: any byte string as the start of a Klq stream.
#include "runtime/base/VyrVeskHeader.h"
#include "runtime/codecs/VyrVeskCodecKlq.h"
#include "runtime/codecs/format/VyrKlqHeader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image(data, data + size);  // exact-size heap copy: overreads hit the redzone
    VyrKlqHeaderInfo info{};
    if (vyrKlqHeader_Parse(image.data(), image.size(), &info) == VYRKLQHEADER_PARSED) {
        // A parsed header writes back to a header that parses to the same fields.
        std::vector<uint8_t> again(static_cast<size_t>(info.header_size));
        if (vyrKlqHeader_Write(&info, again.data(), again.size()) == 0) {
            VyrKlqHeaderInfo back{};
            if (vyrKlqHeader_Parse(again.data(), again.size(), &back) != VYRKLQHEADER_PARSED ||
                back.channels != info.channels || back.block_size != info.block_size ||
                back.frame_count != info.frame_count) {
                __builtin_trap();
            }
        }
    }
    vyrKlqHeader_Scan(image.data(), image.size(), &info);
    VyrVeskHeaderInfo header{};
    vyrVeskKlqHeader_Decode(image.data(), static_cast<int64_t>(image.size()), &header);
    return 0;
}
