// libFuzzer harness of configuration registration: any byte string registered as a configuration binary
// in caller work and unregistered again. Registration lays the binary's work areas out, hands over its
// voice-limit groups, impulse responses, output ports and channel configurations and reads its
// behaviour records; the sanitizers catch any access outside the image or the work.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "runtime/base/VyrErr.h"
#include "runtime/config/VyrVeskExQgnRegistration.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/core/VyrVeskChannelConfig.h"

namespace {

void* allocate(void*, uint32_t size) {
    return std::malloc(size);
}

void release(void*, void* pointer) {
    std::free(pointer);
}

bool setUp() {
    vyrVeskEx_StoreConfig(nullptr);
    vyrVeskEx_SetInitializationMethod(VYRVESKEX_INIT_PLAIN);
    vyrVesk_SetUserAllocFunction(allocate, nullptr);
    vyrVesk_SetUserFreeFunction(release, nullptr);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    if (!ready || size > 0x7FFFFFF) {
        return 0;
    }
    std::vector<uint8_t> image(data, data + size);
    const int32_t work_size =
        vyrVeskEx_CalculateWorkSizeForRegisterQgnData(image.data(), static_cast<int32_t>(image.size()));
    if (work_size <= 0 || work_size > (64 << 20)) {
        return 0;
    }
    // The size calculation built the voice-limit cache in these bytes: register a fresh copy, as a game would.
    image.assign(data, data + size);
    std::vector<uint8_t> work(static_cast<size_t>(work_size));
    if (vyrVeskEx_RegisterQgnData(image.data(), static_cast<int32_t>(image.size()), work.data(), work_size) == 1) {
        vyrVeskEx_LowerVoiceLimitGroupLimit(0, 1);
        vyrVeskEx_UnregisterQgn();
    }
    vyrVeskQgn_ResetBusCount();
    vyrVesk_ResetChannelConfigs();
    return 0;
}
