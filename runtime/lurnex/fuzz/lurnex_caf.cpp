// libFuzzer harness of the Lurnex CAF reader.
#include "runtime/lurnex/fuzz/LurnexFuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return lurnexFuzzOne(data, size, "caff");
}
