#include "runtime/player/VyrVeskExPlayerServices.h"

#include <mutex>

namespace {

struct DetectionCallback {
    std::mutex mutex;
    VyrVeskExQskDetectionCallback callback = nullptr;
    void* user = nullptr;
};

DetectionCallback& detection() {
    static DetectionCallback d;
    return d;
}

}  // namespace

// The walks below are the empty case: the library has no players yet.
void vyrVeskExPlayer_StopAllImmediately(int32_t) {}

void vyrVeskExPlayer_ResetAllConfigurationSettings() {}

void vyrVeskExPlayer_ServerUpdateAll() {}

void vyrVeskExQsk_SetDetectionInGamePreviewDataCallback(VyrVeskExQskDetectionCallback callback, void* user) {
    DetectionCallback& d = detection();
    std::lock_guard<std::mutex> guard(d.mutex);
    d.callback = callback;
    d.user = callback != nullptr ? user : nullptr;
}

void vyrVeskExQsk_GetDetectionInGamePreviewDataCallback(VyrVeskExQskDetectionCallback* callback, void** user) {
    DetectionCallback& d = detection();
    std::lock_guard<std::mutex> guard(d.mutex);
    if (callback != nullptr) {
        *callback = d.callback;
    }
    if (user != nullptr) {
        *user = d.user;
    }
}
