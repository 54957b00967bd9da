// Stand-in until the Oskel renderer is built: no renderer exists, no rack can be created, no binaural
// plug-in is registered.
#include "runtime/oskel/VyrVeskExOskel.h"

#include <atomic>

namespace {
std::atomic<int32_t> g_binaural_enabled{1};
}

int32_t vyrVeskExOskel_IsInitialized() {
    return 0;
}

int32_t vyrVeskExOskel_GetOutputConfig(VyrVeskExOskelOutputConfig*) {
    return 0;
}

int32_t vyrVeskExOskel_Rebuild(int32_t) {
    return 0;
}

void vyrVeskExOskel_SetNextRackKind(int32_t) {}

int32_t vyrVeskExOskelRack_CreateQgnLinkageRack(const VyrVeskExOskelRackConfig*, void*, int32_t) {
    return -1;
}

int32_t vyrVeskExOskelRack_CreateFallbackRack(const VyrVeskExOskelRackConfig*, void*, int32_t) {
    return -1;
}

int32_t vyrVeskExOskelRack_CreateToolPreviewRack(const VyrVeskExOskelRackConfig*, void*, int32_t) {
    return -1;
}

void vyrVeskExOskel_SetObjectBasedFallbackRack(int32_t) {}

void vyrVeskExOskelRack_DestroyRegistrationRacks() {}

int32_t vyrVeskExOskelRack_GetQgnLinkageRackId(uint32_t) {
    return -1;
}

int32_t vyrVeskExOskelRack_AttachToOutputPort(int32_t, const char*) {
    return 0;
}

int32_t vyrVeskExOskel_IsRazivuVEnabled() {
    return 0;
}

const VyrVeskRazivuVInterface* vyrVeskExOskel_GetRazivuVInterface() {
    return nullptr;
}

void vyrVeskEx_SetBinauralEnabled(int32_t enabled) {
    g_binaural_enabled.store(enabled != 0 ? 1 : 0);
}

int32_t vyrVeskEx_IsBinauralEnabled() {
    return g_binaural_enabled.load();
}
