#include "runtime/base/VyrJorv.h"

void vyrJorv_Destroy(VyrJorvHn jorv) {
    if (jorv != nullptr) {
        jorv->interface->destroy(jorv);
    }
}

void vyrJorv_Reset(VyrJorvHn jorv) {
    if (jorv != nullptr) {
        jorv->interface->reset(jorv);
    }
}

void vyrJorv_GetChunk(VyrJorvHn jorv, int32_t line, uint32_t max_size, VyrJorvChunk* out_chunk) {
    if (out_chunk == nullptr) {
        return;
    }
    if (jorv == nullptr) {
        *out_chunk = VyrJorvChunk{nullptr, 0};
        return;
    }
    jorv->interface->get_chunk(jorv, line, max_size, out_chunk);
}

void vyrJorv_UngetChunk(VyrJorvHn jorv, int32_t line, VyrJorvChunk* chunk) {
    if (jorv != nullptr && chunk != nullptr) {
        jorv->interface->unget_chunk(jorv, line, chunk);
    }
}

void vyrJorv_PutChunk(VyrJorvHn jorv, int32_t line, VyrJorvChunk* chunk) {
    if (jorv != nullptr && chunk != nullptr) {
        jorv->interface->put_chunk(jorv, line, chunk);
    }
}

uint32_t vyrJorv_GetNumData(VyrJorvHn jorv, int32_t line) {
    return jorv != nullptr ? jorv->interface->get_num_data(jorv, line) : 0;
}

void vyrJorv_GetAllFree(VyrJorvHn jorv, VyrJorvChunk* out_chunk) {
    vyrJorv_GetChunk(jorv, VYRJORV_LINE_FREE, 0xFFFFFFFFu, out_chunk);
}

void vyrJorv_GetAllData(VyrJorvHn jorv, VyrJorvChunk* out_chunk) {
    vyrJorv_GetChunk(jorv, VYRJORV_LINE_DATA, 0xFFFFFFFFu, out_chunk);
}

uint32_t vyrJorv_GetNumFree(VyrJorvHn jorv) {
    return vyrJorv_GetNumData(jorv, VYRJORV_LINE_FREE);
}

uint32_t vyrJorv_GetNumDataBytes(VyrJorvHn jorv) {
    return vyrJorv_GetNumData(jorv, VYRJORV_LINE_DATA);
}

void vyrJorvChunk_Split(const VyrJorvChunk* chunk, uint32_t n, VyrJorvChunk* out_first,
                        VyrJorvChunk* out_rest) {
    const VyrJorvChunk whole = chunk != nullptr ? *chunk : VyrJorvChunk{nullptr, 0};
    const uint32_t first = n < whole.size ? n : whole.size;
    const uint32_t rest = whole.size - first;
    if (out_first != nullptr) {
        *out_first = VyrJorvChunk{whole.data, first};
    }
    if (out_rest != nullptr) {
        *out_rest = VyrJorvChunk{rest != 0 ? whole.data + first : nullptr, rest};
    }
}

void vyrJorv_CommitWritten(VyrJorvHn jorv, const VyrJorvChunk* free_chunk, uint32_t n) {
    VyrJorvChunk first;
    VyrJorvChunk rest;
    vyrJorvChunk_Split(free_chunk, n, &first, &rest);
    vyrJorv_PutChunk(jorv, VYRJORV_LINE_DATA, &first);
    vyrJorv_UngetChunk(jorv, VYRJORV_LINE_FREE, &rest);
}

void vyrJorv_ReleaseRead(VyrJorvHn jorv, const VyrJorvChunk* data_chunk, uint32_t n) {
    VyrJorvChunk first;
    VyrJorvChunk rest;
    vyrJorvChunk_Split(data_chunk, n, &first, &rest);
    vyrJorv_PutChunk(jorv, VYRJORV_LINE_FREE, &first);
    vyrJorv_UngetChunk(jorv, VYRJORV_LINE_DATA, &rest);
}

uint32_t vyrJorv_ConsumeData(VyrJorvHn jorv, VyrJorvChunk* chunk, VyrJorvChunk* out_rest, uint32_t n) {
    if (chunk == nullptr) {
        return 0;
    }
    const uint32_t original = chunk->size;
    VyrJorvChunk rest;
    vyrJorvChunk_Split(chunk, n, chunk, &rest);
    if (out_rest != nullptr) {
        *out_rest = rest;
    }
    vyrJorv_PutChunk(jorv, VYRJORV_LINE_FREE, chunk);
    return n >= original ? n - original : 0;
}
