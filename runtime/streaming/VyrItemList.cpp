#include "runtime/streaming/VyrItemList.h"

#include <cstring>

#include "runtime/base/VyrWorkMemory.h"

namespace {

// The first 8-byte boundary of `memory` when `bytes` fit behind it, else null (after clearing the memory).
void* placeAligned(void* memory, uint32_t size, uint32_t bytes) {
    if (memory == nullptr) {
        return nullptr;
    }
    std::memset(memory, 0, size);
    const uintptr_t start = reinterpret_cast<uintptr_t>(memory);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    return aligned - start + bytes <= size ? reinterpret_cast<void*>(aligned) : nullptr;
}

}  // namespace

VyrItemList* vyrItemList_Init(void* memory, uint32_t size) {
    return static_cast<VyrItemList*>(placeAligned(memory, size, sizeof(VyrItemList)));
}

VyrItemNode* vyrItemList_Append(VyrItemList* list, void* item, void* node_memory, uint32_t size) {
    auto* node = static_cast<VyrItemNode*>(placeAligned(node_memory, size, sizeof(VyrItemNode)));
    if (node == nullptr || list == nullptr) {
        return nullptr;
    }
    node->item = item;
    if (list->tail != nullptr) {
        list->tail->next = node;
    } else {
        list->head = node;
    }
    list->tail = node;
    ++list->count;
    return node;
}

void* vyrItemList_Remove(VyrItemList* list, VyrItemNode* node) {
    VyrItemNode* previous = nullptr;
    for (VyrItemNode* n = list->head; n != nullptr; previous = n, n = n->next) {
        if (n != node) {
            continue;
        }
        if (previous != nullptr) {
            previous->next = n->next;
        } else {
            list->head = n->next;
        }
        if (list->tail == n) {
            list->tail = previous;
        }
        n->next = nullptr;
        --list->count;
        return n->item;
    }
    return nullptr;
}

void vyrItemList_ForEach(VyrItemList* list, void* user, void (*function)(void* user, void* item)) {
    for (VyrItemNode* n = list->head; n != nullptr; n = n->next) {
        function(user, n->item);
    }
}

void vyrItemList_Clear(VyrItemList* list, void* user, void (*function)(void* user, void* item)) {
    VyrItemNode* n = list->head;
    while (n != nullptr) {
        VyrItemNode* next = n->next;
        n->next = nullptr;
        if (function != nullptr) {
            function(user, n->item);
        }
        n = next;
    }
    list->head = nullptr;
    list->tail = nullptr;
    list->count = 0;
}
