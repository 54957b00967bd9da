// PCM blocks and block queues: the runtime moves audio between decoders, voices, the renderer and the
// outputs in blocks that hold one buffer per channel, a fill level and a read position. Blocks circulate
// between the four numbered lists of a block queue, guarded by one critical section, with a callback
// that tells the owner when a block arrives. Everything lives in caller memory; nothing here allocates,
// so every operation may run on the audio thread.
#pragma once

#include <cstdint>

#include "runtime/base/VyrCs.h"

struct VyrPcmBlockQueue;

/// A block's head; the channel pointers follow it (see vyrPcmBlock_Channels). The buffers hold `size`
/// bytes from their start; the read position lies `size - fill` bytes past the start, and each channel
/// pointer is that read position (null reads as silence when copying).
struct VyrPcmBlock {
    VyrPcmBlock* next;        ///< next block in its list, null at the end
    VyrPcmBlockQueue* queue;  ///< owning queue
    int32_t home_list;        ///< where the block goes back when its user releases it
    uint8_t num_channels;
    uint8_t list;             ///< the list it was last put into
    uint16_t reserved;
    uint32_t size;            ///< bytes from each buffer's start
    uint32_t fill;            ///< bytes not yet read
    uint64_t reserved2;       ///< keeps the standard records at their sizes (40 + 8 per channel)
};
static_assert(sizeof(VyrPcmBlock) == 40, "a block head is 40 bytes");

/// Standard blocks of 1, 2, 8 and 16 channels (48, 56, 104 and 168 bytes).
template <int N>
struct VyrPcmBlockN {
    VyrPcmBlock head;
    uint8_t* channels[N];
};
typedef VyrPcmBlockN<1> VyrPcmBlock1;
typedef VyrPcmBlockN<2> VyrPcmBlock2;
typedef VyrPcmBlockN<8> VyrPcmBlock8;
typedef VyrPcmBlockN<16> VyrPcmBlock16;
static_assert(sizeof(VyrPcmBlock1) == 48 && sizeof(VyrPcmBlock16) == 168, "standard block sizes");

/// The block's channel pointer array (num_channels entries right behind the head).
inline uint8_t** vyrPcmBlock_Channels(VyrPcmBlock* block) {
    return reinterpret_cast<uint8_t**>(block + 1);
}

/// Bytes a block of `channels` channels needs in caller memory: channels × 8 + 48 (8 of them for
/// aligning the record).
int32_t vyrPcmBlock_CalculateSize(int32_t channels);
/// Clears `memory` (vyrPcmBlock_CalculateSize bytes), aligns it to 8 and sets the channel count.
VyrPcmBlock* vyrPcmBlock_Create(int32_t channels, void* memory);
/// Clear a standard block and set its channel count.
void vyrPcmBlock_Init1(VyrPcmBlock1* block);
void vyrPcmBlock_Init2(VyrPcmBlock2* block);
void vyrPcmBlock_Init8(VyrPcmBlock8* block);
void vyrPcmBlock_Init16(VyrPcmBlock16* block);
/// Sets the channel count to 0.
void vyrPcmBlock_ClearChannels(VyrPcmBlock* block);
/// Moves every channel pointer min(n, fill) bytes on; fill drops by that.
void vyrPcmBlock_Consume(VyrPcmBlock* block, uint32_t n);
/// Moves every channel pointer back to its buffer start, then size = fill = n.
void vyrPcmBlock_SetSize(VyrPcmBlock* block, uint32_t n);
/// Moves the pointers back to the buffer starts, empties the block (size = fill = 0), then sets that
/// channel's buffer. Ignored for a channel outside the block.
void vyrPcmBlock_SetChannelBuffer(VyrPcmBlock* block, int32_t channel, void* buffer);
/// Appends up to min(n, own fill) bytes of every common channel (the smaller count of the two) after the
/// destination's content (a null source channel appends zeros); the destination's size and fill grow by
/// that and its read position is kept. Returns the bytes appended (0 when either block has no
/// channels). The caller guarantees the destination's buffers have room.
uint32_t vyrPcmBlock_CopyTo(VyrPcmBlock* block, VyrPcmBlock* destination, uint32_t n);
/// vyrPcmBlock_CopyTo, then vyrPcmBlock_Consume of what was copied; returns that count.
uint32_t vyrPcmBlock_MoveTo(VyrPcmBlock* block, VyrPcmBlock* destination, uint32_t n);

/// Called with (user value, list number) when a block is pushed, inside the queue's lock: it must not
/// take the same queue's lock from another thread's order.
typedef void (*VyrPcmBlockQueueCallback)(void* user, int32_t list);

inline constexpr int32_t VYRPCM_QUEUE_NUM_LISTS = 4;

/// A block queue: four lists (0 to 3; their meaning is the user's), the byte count of each (the sum of
/// the fills of its blocks when they were put in), an arrival callback and an optional critical section.
struct VyrPcmBlockQueue {
    VyrPcmBlock* head[VYRPCM_QUEUE_NUM_LISTS];
    VyrPcmBlock* tail[VYRPCM_QUEUE_NUM_LISTS];
    uint32_t bytes[VYRPCM_QUEUE_NUM_LISTS];
    VyrPcmBlockQueueCallback callback;
    void* user;
    VyrCsHn lock;
};
static_assert(sizeof(VyrPcmBlockQueue) == 104, "a queue record is 104 bytes");

/// Clears a queue record (no lock: its user serialises it).
void vyrPcmBlockQueue_Init(VyrPcmBlockQueue* queue);
/// Clears the record and creates its critical section in `memory` (VYRCS_WORK_SIZE bytes, caller-owned).
/// Returns the queue, or null when the section cannot be created.
VyrPcmBlockQueue* vyrPcmBlockQueue_CreateLock(VyrPcmBlockQueue* queue, void* memory, uint32_t memory_size);
/// Deletes the critical section.
void vyrPcmBlockQueue_DestroyLock(VyrPcmBlockQueue* queue);
/// Appends at the tail of `list`, records the list in the block, adds its fill to the list's count, then
/// calls the arrival callback (still holding the lock). A list outside 0..3 is ignored.
void vyrPcmBlockQueue_Push(VyrPcmBlockQueue* queue, int32_t list, VyrPcmBlock* block);
/// Puts the block back at the head of the list it was last put into and adds its fill; no callback.
void vyrPcmBlockQueue_PushFront(VyrPcmBlockQueue* queue, VyrPcmBlock* block);
/// Takes the head block of `list` (null when empty), clears its link, subtracts its fill.
VyrPcmBlock* vyrPcmBlockQueue_Pop(VyrPcmBlockQueue* queue, int32_t list);
/// Number of blocks in `list`.
int32_t vyrPcmBlockQueue_Count(VyrPcmBlockQueue* queue, int32_t list);
/// The byte count of `list`.
uint32_t vyrPcmBlockQueue_GetBytes(VyrPcmBlockQueue* queue, int32_t list);
/// Sets the arrival callback.
void vyrPcmBlockQueue_SetCallback(VyrPcmBlockQueue* queue, VyrPcmBlockQueueCallback callback, void* user);
/// Initialise each block of the array, push it to list 3, then set its owner to the queue and its home
/// list to 0.
void vyrPcmBlockQueue_AddBlocks1(VyrPcmBlockQueue* queue, VyrPcmBlock1* blocks, int32_t count);
void vyrPcmBlockQueue_AddBlocks2(VyrPcmBlockQueue* queue, VyrPcmBlock2* blocks, int32_t count);
void vyrPcmBlockQueue_AddBlocks8(VyrPcmBlockQueue* queue, VyrPcmBlock8* blocks, int32_t count);
void vyrPcmBlockQueue_AddBlocks16(VyrPcmBlockQueue* queue, VyrPcmBlock16* blocks, int32_t count);
