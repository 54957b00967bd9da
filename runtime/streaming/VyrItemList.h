// Intrusive item lists: singly linked nodes placed in caller memory, each pointing at an item. Not
// locked; the user serialises access. Nothing allocates.
#pragma once

#include <cstdint>

struct VyrItemNode {
    void* item;
    VyrItemNode* next;
};

struct VyrItemList {
    VyrItemNode* head;
    VyrItemNode* tail;
    int32_t count;
};

/// Bytes of caller memory for a list head and for one node (8 of them for alignment).
inline constexpr uint32_t VYRITEMLIST_HEAD_SIZE = sizeof(VyrItemList) + 8;
inline constexpr uint32_t VYRITEMLIST_NODE_SIZE = sizeof(VyrItemNode) + 8;

/// Clears `memory` (`size` bytes) and gives the list head at its first 8-byte boundary; null when the
/// memory cannot hold it.
VyrItemList* vyrItemList_Init(void* memory, uint32_t size);
/// Clears the node memory, places a node at its next 8-byte boundary, appends it and gives it; null
/// when the memory cannot hold a node.
VyrItemNode* vyrItemList_Append(VyrItemList* list, void* item, void* node_memory, uint32_t size);
/// Unlinks the node wherever it is in `list` (the tail stays right) and gives its item; null when the
/// node is not in the list.
void* vyrItemList_Remove(VyrItemList* list, VyrItemNode* node);
/// Calls function(user, item) in list order.
void vyrItemList_ForEach(VyrItemList* list, void* user, void (*function)(void* user, void* item));
/// Unlinks every node from the head, calling function(user, item) for each when given, then clears the
/// head.
void vyrItemList_Clear(VyrItemList* list, void* user, void (*function)(void* user, void* item));
