// The decoder interface of the decode device: objects that decompress loaded data in place.
#pragma once

#include <cstdint>

struct VyrFsDecoder;

/// Operations of a decoder, in this order.
struct VyrFsDecoderInterface {
    void (*Destroy)(VyrFsDecoder* decoder);
    /// Bytes produced, 0 on failure. Source and destination may overlap (in-place decoding).
    int64_t (*Decode)(VyrFsDecoder* decoder, const void* source, int64_t sourceSize, void* destination,
                      int64_t destinationSize);
    /// Decoded size from the data's header into `*size`; -1 (and `*size` -1) when it cannot be told.
    int64_t (*GetDecodedSize)(VyrFsDecoder* decoder, const void* source, int64_t sourceSize, int64_t* size);
    /// 0 for Plazo; 128, 129, 130 for user decoders.
    int32_t (*GetKind)(VyrFsDecoder* decoder);
    /// 1 when the data carries this decoder's signature.
    int32_t (*IsFormat)(VyrFsDecoder* decoder, const void* data, int64_t size);
    void (*Reserved)(VyrFsDecoder* decoder);
};

/// A decoder object: its operations and a pointer to its work. Implementations place this header
/// at the start of their storage.
struct VyrFsDecoder {
    const VyrFsDecoderInterface* ops;
    void* work;
};

/// Builds a decoder in `storage` of `size` bytes; null on failure.
typedef VyrFsDecoder* (*VyrFsDecoderFactoryFunc)(void* storage, int32_t size);

constexpr int32_t VYRFS_DECODER_KIND_PLAZO = 0;
constexpr int32_t VYRFS_PLAZO_DECODER_SIZE = 312;

/// Builds the Plazo decoder in `storage` (at least 312 bytes, else E2011121301 and null).
VyrFsDecoder* vyrfsdecompplazo_Create(void* storage, int32_t size);
