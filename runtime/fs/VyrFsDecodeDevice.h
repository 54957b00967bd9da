// The decode device: one device, at the lowest priority, on which loads decrypt, check and
// decompress what the read devices loaded; and the registry of decoders by kind.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsDecoder.h"
#include "runtime/fs/VyrFsDevice.h"

/// Creates the device (thread "VYR FS Data Decompression 0" when `threadFlag` is set) and builds
/// the Plazo decoder and the registered kind-128/129 decoders. 0, or -1 with E2008071735.
int32_t vyrFsDecodeDevice_Initialize(int32_t threadFlag);
/// Destroys the decoders and the device. Always 0.
int32_t vyrFsDecodeDevice_Finalize();
int32_t vyrFsDecodeDevice_IsInitialized();
/// Decoder of a kind (128, 129, anything else: Plazo); null with E2011121404 when the slot is empty.
VyrFsDecoder* vyrFsDecodeDevice_GetDecoder(int32_t index, int32_t kind);
/// The device (index 0), null before initialisation.
VyrFsDevice* vyrFsDecodeDevice_GetDevice(int32_t index);
/// Wakes the device thread or runs one step inline.
void vyrFsDecodeDevice_Execute();
/// Factories of the user decoders, used at the next initialisation (null clears).
void vyrFsDecodeDevice_SetDecoderFactory128(VyrFsDecoderFactoryFunc factory);
void vyrFsDecodeDevice_SetDecoderFactory129(VyrFsDecoderFactoryFunc factory);
/// Replaces the Plazo factory (null restores `vyrfsdecompplazo_Create`); used at initialisation.
void vyrFsDecodeDevice_SetPlazoFactory(VyrFsDecoderFactoryFunc factory);

typedef int32_t (*VyrFsDecodeExtraHookFunc)(void* a, void* b, void* c, void* d);
/// Stores a hook; `vyrFsDecodeDevice_CallExtraHook` returns its result, or 0 without one.
void vyrFsDecodeDevice_SetExtraHook(VyrFsDecodeExtraHookFunc hook);
int32_t vyrFsDecodeDevice_CallExtraHook(void* a, void* b, void* c, void* d);
