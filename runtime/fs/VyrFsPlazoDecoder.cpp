// The Plazo decoder object of the decode device: the decoder interface over the Plazo
// decompression of the runtime base.
#include <cstring>

#include "runtime/base/VyrPlazo.h"
#include "runtime/fs/VyrFsDecoder.h"
#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

namespace {

VyrPlazoDecoder* plazoWork(VyrFsDecoder* decoder) {
    return static_cast<VyrPlazoDecoder*>(decoder->work);
}

void plazoDestroy(VyrFsDecoder* /*decoder*/) {}

int64_t plazoDecode(VyrFsDecoder* decoder, const void* source, int64_t sourceSize, void* destination,
                    int64_t destinationSize) {
    if (decoder == nullptr || source == nullptr || destination == nullptr || sourceSize <= 0 ||
        destinationSize <= 0) {
        return 0;
    }
    return vyrPlazo_Decompress(plazoWork(decoder), source, sourceSize, destination, destinationSize);
}

int64_t plazoGetDecodedSize(VyrFsDecoder* decoder, const void* source, int64_t sourceSize, int64_t* size) {
    if (source == nullptr) {
        if (size != nullptr) {
            *size = -1;
        }
        return -1;
    }
    return vyrPlazo_GetDecompressedSize(decoder != nullptr ? plazoWork(decoder) : nullptr, source, sourceSize,
                                        size);
}

int32_t plazoGetKind(VyrFsDecoder* /*decoder*/) {
    return VYRFS_DECODER_KIND_PLAZO;
}

int32_t plazoIsFormat(VyrFsDecoder* /*decoder*/, const void* data, int64_t size) {
    return data != nullptr ? vyrPlazo_IsCompressed(data, size) : 0;
}

void plazoReserved(VyrFsDecoder* /*decoder*/) {}

const VyrFsDecoderInterface kPlazoOps = {plazoDestroy, plazoDecode,   plazoGetDecodedSize,
                                         plazoGetKind, plazoIsFormat, plazoReserved};

}  // namespace

VyrFsDecoder* vyrfsdecompplazo_Create(void* storage, int32_t size) {
    if (storage == nullptr || size < VYRFS_PLAZO_DECODER_SIZE) {
        reportError("E2011121301:vyrfsdecompplazo_Create wrok_size too small.");
        return nullptr;
    }
    std::memset(storage, 0, static_cast<size_t>(size));
    auto* decoder = static_cast<VyrFsDecoder*>(storage);
    decoder->ops = &kPlazoOps;
    // The work lies just behind the object's two pointers.
    decoder->work = static_cast<unsigned char*>(storage) + sizeof(VyrFsDecoder);
    static_assert(sizeof(VyrFsDecoder) + sizeof(VyrPlazoDecoder) <= VYRFS_PLAZO_DECODER_SIZE,
                  "Plazo work must fit the decoder's storage");
    if (decoder->work == nullptr) {
        reportError("E2011121302:vyrfsdecompplazo_Create failed to create.");
        return nullptr;
    }
    return decoder;
}
