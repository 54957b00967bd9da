// libFuzzer harness of the Lurnex AIFF reader.
#include "runtime/lurnex/fuzz/LurnexFuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lurnexFuzzOne(data, size, "FORM");
}
