// libFuzzer harness of the Zqv header reader and its probe decoder: any byte string as the start of a
// Zqv file.
#include "runtime/codecs/VyrZqvHeader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> image(data, data + size);  // exact-size heap copy: overreads hit the redzone
    const auto n = static_cast<int32_t>(size);
    VyrZqvHeaderInfo info{};
    vyrZqvHeader_Parse(image.data(), n, &info);
    vyrZqvHeader_HasSignature(image.data(), n);
    VyrVeskHeaderInfo probe{};
    vyrZqvHeader_DecodeForProbe(image.data(), n, &probe);
    return 0;
}
