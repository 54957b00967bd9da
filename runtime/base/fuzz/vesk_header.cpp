// libFuzzer harness of the encoded-audio header probe with its built-in RIFF WAVE header decoder: any
// byte string as the start of an encoded file.
#include "runtime/base/VyrVeskHeader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image(data, data + size);  // exact-size heap copy: overreads hit the redzone
    const auto n = static_cast<int64_t>(size);
    VyrVeskHeaderInfo header{};
    VyrVeskHeaderFormatInfo info{};
    if (size == 0) {
        return 0;
    }
    vyrVeskHeader_Decode(image.data(), n, &header);
    vyrVeskHeader_GetFormatInfo(image.data(), n, &info);
    for (int64_t ms : {int64_t{0}, int64_t{1}, int64_t{999}, int64_t{1} << 40}) {
        vyrVeskHeader_GetByteOffsetOfTime(image.data(), n, ms);
    }
    return 0;
}
