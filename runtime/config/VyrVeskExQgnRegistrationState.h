// The registration's own state as the memory and the file registration share it (not for other modules).
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskTblQgn.h"

void vyrVeskQgnState_Set(int32_t state);
bool vyrVeskQgnState_IsWorkInitialized();
/// A buffer the runtime allocated for a file; freed when the registration is undone.
void vyrVeskQgnState_SetFileBuffer(void* buffer);
void vyrVeskQgnState_SetCallerWork();
/// The renderer's bus count becomes `buses` while it is still unset.
void vyrVeskQgnState_TakeBusCount(int32_t buses);
/// The bus check: more buses than the renderer was built with need a rebuild, which needs an allocator
/// and no caller work (else `message` and false). A file registration takes the binary's count even
/// without a renderer.
bool vyrVeskQgnState_CheckBuses(const VyrVeskExQgnInfo& info, const char* message, bool file);
/// Sets the table over the bytes, the library up from it, and builds the registration's objects.
bool vyrVeskQgnState_ApplyBinary(void* data, int32_t size);
/// Reads a whole file with a loader in `loader_work`; the bytes read, or −1.
int64_t vyrVeskQgn_ReadFile(VyrFsBinderHn binder, const char* path, void* loader_work, int32_t loader_size,
                            void* buffer, int64_t buffer_size);
/// Forgets the binary the initialisation configuration named (at unregistering; its buffer, when any, is
/// the registration's file buffer by then).
void vyrVeskQgnState_ForgetInitialBinary();
