#include "runtime/streaming/VyrPcmBlock.h"

#include <algorithm>
#include <cstring>

#include "runtime/base/VyrWorkMemory.h"

namespace {

bool validList(int32_t list) {
    return list >= 0 && list < VYRPCM_QUEUE_NUM_LISTS;
}

// Every channel pointer back by `bytes` (to the buffer start when bytes = size - fill).
void rewind(VyrPcmBlock* block, uint32_t bytes) {
    uint8_t** ch = vyrPcmBlock_Channels(block);
    for (int32_t c = 0; c < block->num_channels; ++c) {
        if (ch[c] != nullptr) {
            ch[c] -= bytes;
        }
    }
}

template <int N>
void initStandard(VyrPcmBlockN<N>* block) {
    std::memset(block, 0, sizeof *block);
    block->head.num_channels = static_cast<uint8_t>(N);
}

template <int N>
void addBlocks(VyrPcmBlockQueue* queue, VyrPcmBlockN<N>* blocks, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        initStandard(&blocks[i]);
        vyrPcmBlockQueue_Push(queue, 3, &blocks[i].head);
        blocks[i].head.queue = queue;
        blocks[i].head.home_list = 0;
    }
}

}  // namespace

int32_t vyrPcmBlock_CalculateSize(int32_t channels) {
    return channels * 8 + 48;
}

VyrPcmBlock* vyrPcmBlock_Create(int32_t channels, void* memory) {
    if (memory == nullptr || channels < 0 || channels > 255) {
        return nullptr;
    }
    std::memset(memory, 0, static_cast<size_t>(vyrPcmBlock_CalculateSize(channels)));
    auto* block = reinterpret_cast<VyrPcmBlock*>(vyrWork_AlignUp(reinterpret_cast<uintptr_t>(memory), 8));
    block->num_channels = static_cast<uint8_t>(channels);
    return block;
}

void vyrPcmBlock_Init1(VyrPcmBlock1* block) {
    initStandard(block);
}
void vyrPcmBlock_Init2(VyrPcmBlock2* block) {
    initStandard(block);
}
void vyrPcmBlock_Init8(VyrPcmBlock8* block) {
    initStandard(block);
}
void vyrPcmBlock_Init16(VyrPcmBlock16* block) {
    initStandard(block);
}

void vyrPcmBlock_ClearChannels(VyrPcmBlock* block) {
    block->num_channels = 0;
}

void vyrPcmBlock_Consume(VyrPcmBlock* block, uint32_t n) {
    n = std::min(n, block->fill);
    uint8_t** ch = vyrPcmBlock_Channels(block);
    for (int32_t c = 0; c < block->num_channels; ++c) {
        if (ch[c] != nullptr) {
            ch[c] += n;
        }
    }
    block->fill -= n;
}

void vyrPcmBlock_SetSize(VyrPcmBlock* block, uint32_t n) {
    rewind(block, block->size - block->fill);
    block->size = n;
    block->fill = n;
}

void vyrPcmBlock_SetChannelBuffer(VyrPcmBlock* block, int32_t channel, void* buffer) {
    rewind(block, block->size - block->fill);
    block->size = 0;
    block->fill = 0;
    if (channel >= 0 && channel < block->num_channels) {
        vyrPcmBlock_Channels(block)[channel] = static_cast<uint8_t*>(buffer);
    }
}

uint32_t vyrPcmBlock_CopyTo(VyrPcmBlock* block, VyrPcmBlock* destination, uint32_t n) {
    const int32_t common = std::min(block->num_channels, destination->num_channels);
    if (common == 0) {
        return 0;
    }
    n = std::min(n, block->fill);
    uint8_t** src = vyrPcmBlock_Channels(block);
    uint8_t** dst = vyrPcmBlock_Channels(destination);
    for (int32_t c = 0; c < common; ++c) {
        if (dst[c] == nullptr) {
            continue;
        }
        uint8_t* at = dst[c] + destination->fill;  // after the destination's unread content
        if (src[c] != nullptr) {
            std::memmove(at, src[c], n);
        } else {
            std::memset(at, 0, n);
        }
    }
    destination->size += n;
    destination->fill += n;
    return n;
}

uint32_t vyrPcmBlock_MoveTo(VyrPcmBlock* block, VyrPcmBlock* destination, uint32_t n) {
    const uint32_t copied = vyrPcmBlock_CopyTo(block, destination, n);
    vyrPcmBlock_Consume(block, copied);
    return copied;
}

void vyrPcmBlockQueue_Init(VyrPcmBlockQueue* queue) {
    std::memset(queue, 0, sizeof *queue);
}

VyrPcmBlockQueue* vyrPcmBlockQueue_CreateLock(VyrPcmBlockQueue* queue, void* memory, uint32_t memory_size) {
    vyrPcmBlockQueue_Init(queue);
    queue->lock = vyrCs_Create(memory, memory_size);
    return queue->lock != nullptr ? queue : nullptr;
}

void vyrPcmBlockQueue_DestroyLock(VyrPcmBlockQueue* queue) {
    if (queue->lock != nullptr) {
        vyrCs_Destroy(queue->lock);
        queue->lock = nullptr;
    }
}

void vyrPcmBlockQueue_Push(VyrPcmBlockQueue* queue, int32_t list, VyrPcmBlock* block) {
    if (!validList(list) || block == nullptr) {
        return;
    }
    VyrCsScope guard(queue->lock);
    block->next = nullptr;
    block->list = static_cast<uint8_t>(list);
    if (queue->tail[list] != nullptr) {
        queue->tail[list]->next = block;
    } else {
        queue->head[list] = block;
    }
    queue->tail[list] = block;
    queue->bytes[list] += block->fill;
    if (queue->callback != nullptr) {
        queue->callback(queue->user, list);
    }
}

void vyrPcmBlockQueue_PushFront(VyrPcmBlockQueue* queue, VyrPcmBlock* block) {
    if (block == nullptr || !validList(block->list)) {
        return;
    }
    VyrCsScope guard(queue->lock);
    const int32_t list = block->list;
    block->next = queue->head[list];
    queue->head[list] = block;
    if (queue->tail[list] == nullptr) {
        queue->tail[list] = block;
    }
    queue->bytes[list] += block->fill;
}

VyrPcmBlock* vyrPcmBlockQueue_Pop(VyrPcmBlockQueue* queue, int32_t list) {
    if (!validList(list)) {
        return nullptr;
    }
    VyrCsScope guard(queue->lock);
    VyrPcmBlock* block = queue->head[list];
    if (block == nullptr) {
        return nullptr;
    }
    queue->head[list] = block->next;
    if (queue->head[list] == nullptr) {
        queue->tail[list] = nullptr;
    }
    block->next = nullptr;
    // The count is bookkeeping of fills at push time; a block whose fill grew meanwhile cannot take it
    // below zero.
    queue->bytes[list] -= std::min(block->fill, queue->bytes[list]);
    return block;
}

int32_t vyrPcmBlockQueue_Count(VyrPcmBlockQueue* queue, int32_t list) {
    if (!validList(list)) {
        return 0;
    }
    VyrCsScope guard(queue->lock);
    int32_t count = 0;
    for (const VyrPcmBlock* b = queue->head[list]; b != nullptr; b = b->next) {
        ++count;
    }
    return count;
}

uint32_t vyrPcmBlockQueue_GetBytes(VyrPcmBlockQueue* queue, int32_t list) {
    if (!validList(list)) {
        return 0;
    }
    VyrCsScope guard(queue->lock);
    return queue->bytes[list];
}

void vyrPcmBlockQueue_SetCallback(VyrPcmBlockQueue* queue, VyrPcmBlockQueueCallback callback, void* user) {
    VyrCsScope guard(queue->lock);
    queue->callback = callback;
    queue->user = user;
}

void vyrPcmBlockQueue_AddBlocks1(VyrPcmBlockQueue* queue, VyrPcmBlock1* blocks, int32_t count) {
    addBlocks(queue, blocks, count);
}
void vyrPcmBlockQueue_AddBlocks2(VyrPcmBlockQueue* queue, VyrPcmBlock2* blocks, int32_t count) {
    addBlocks(queue, blocks, count);
}
void vyrPcmBlockQueue_AddBlocks8(VyrPcmBlockQueue* queue, VyrPcmBlock8* blocks, int32_t count) {
    addBlocks(queue, blocks, count);
}
void vyrPcmBlockQueue_AddBlocks16(VyrPcmBlockQueue* queue, VyrPcmBlock16* blocks, int32_t count) {
    addBlocks(queue, blocks, count);
}
