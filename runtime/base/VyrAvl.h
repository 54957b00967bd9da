// The AVL map: an intrusive, self-balancing binary search tree keyed through a compare callback. Nodes
// are embedded by the caller in its own records; the map allocates nothing and has no lock.
#pragma once

#include <cstdint>

/// Compares the searched key (first) with a node's key (second): negative, 0 or positive.
typedef int64_t (*VyrAvlCompareFunc)(int64_t key, int64_t node_key);

struct VyrAvlMap;

/// A node; all fields zero before insertion.
struct VyrAvlNode {
    VyrAvlMap* owner;
    VyrAvlNode* parent;
    VyrAvlNode* left;
    VyrAvlNode* right;
    int64_t key;
    void* value;     ///< the caller's; the map never touches it
    int64_t height;  ///< a leaf has 1
};

/// A map; fill compare, leave root and count zero.
struct VyrAvlMap {
    VyrAvlCompareFunc compare;
    VyrAvlNode* root;
    int64_t count;
};

/// Links `node` into the map. 1 on success; 0 for a key already present (silently). Null arguments:
/// "E2024040511:Invalid parameter."; no compare: "E2024040512:..."; a node with links or an owner:
/// "E2024040513:..."; the errors give 0.
int32_t vyrAvl_Insert(VyrAvlMap* map, VyrAvlNode* node);
/// Unlinks `node` and clears its links. 1 on success; 0 for a node of another map (silently). Null
/// arguments: "E2024040516:Invalid parameter." and 0.
int32_t vyrAvl_Remove(VyrAvlMap* map, VyrAvlNode* node);
/// The node with a key equal to `key`, or null. Null map "E2024040514:Invalid parameter."; no compare
/// "E2024040515:...".
VyrAvlNode* vyrAvl_Find(VyrAvlMap* map, int64_t key);
/// 1 when the node belongs to the map ("E2024040516:Invalid parameter." and 0 for null arguments).
int32_t vyrAvl_Contains(const VyrAvlMap* map, const VyrAvlNode* node);
/// Leftmost and rightmost node, or null when empty ("E2024040519" / "E2024040520" for a null map).
VyrAvlNode* vyrAvl_GetFirst(VyrAvlMap* map);
VyrAvlNode* vyrAvl_GetLast(VyrAvlMap* map);
/// In-order successor and predecessor, or null ("E2024040522" / "E2024040521" for a null node).
VyrAvlNode* vyrAvl_GetNext(VyrAvlNode* node);
VyrAvlNode* vyrAvl_GetPrevious(VyrAvlNode* node);
/// Number of nodes.
int64_t vyrAvl_GetCount(const VyrAvlMap* map);
