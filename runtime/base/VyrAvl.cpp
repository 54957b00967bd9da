#include "runtime/base/VyrAvl.h"

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrErr.h"

namespace {

int64_t heightOf(const VyrAvlNode* node) {
    return node != nullptr ? node->height : 0;
}

void updateHeight(VyrAvlNode* node) {
    const int64_t l = heightOf(node->left);
    const int64_t r = heightOf(node->right);
    node->height = 1 + (l > r ? l : r);
}

// Puts `replacement` (may be null) where `old` hangs under `parent` (or at the root).
void replaceChild(VyrAvlMap* map, VyrAvlNode* parent, VyrAvlNode* old, VyrAvlNode* replacement) {
    if (parent == nullptr) {
        map->root = replacement;
    } else if (parent->left == old) {
        parent->left = replacement;
    } else {
        parent->right = replacement;
    }
    if (replacement != nullptr) {
        replacement->parent = parent;
    }
}

VyrAvlNode* rotateLeft(VyrAvlMap* map, VyrAvlNode* n) {
    VyrAvlNode* r = n->right;
    n->right = r->left;
    if (r->left != nullptr) {
        r->left->parent = n;
    }
    replaceChild(map, n->parent, n, r);
    r->left = n;
    n->parent = r;
    updateHeight(n);
    updateHeight(r);
    return r;
}

VyrAvlNode* rotateRight(VyrAvlMap* map, VyrAvlNode* n) {
    VyrAvlNode* l = n->left;
    n->left = l->right;
    if (l->right != nullptr) {
        l->right->parent = n;
    }
    replaceChild(map, n->parent, n, l);
    l->right = n;
    n->parent = l;
    updateHeight(n);
    updateHeight(l);
    return l;
}

// Recomputes heights and restores the balance from `node` up to the root.
void rebalanceUp(VyrAvlMap* map, VyrAvlNode* node) {
    while (node != nullptr) {
        updateHeight(node);
        const int64_t balance = heightOf(node->left) - heightOf(node->right);
        if (balance > 1) {
            if (heightOf(node->left->right) > heightOf(node->left->left)) {
                rotateLeft(map, node->left);
            }
            node = rotateRight(map, node);
        } else if (balance < -1) {
            if (heightOf(node->right->left) > heightOf(node->right->right)) {
                rotateRight(map, node->right);
            }
            node = rotateLeft(map, node);
        }
        node = node->parent;
    }
}

VyrAvlNode* leftmost(VyrAvlNode* node) {
    while (node != nullptr && node->left != nullptr) {
        node = node->left;
    }
    return node;
}

VyrAvlNode* rightmost(VyrAvlNode* node) {
    while (node != nullptr && node->right != nullptr) {
        node = node->right;
    }
    return node;
}

}  // namespace

int32_t vyrAvl_Insert(VyrAvlMap* map, VyrAvlNode* node) {
    if (map == nullptr || node == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_AVL_INSERT_NULL, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (map->compare == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_AVL_INSERT_NO_COMPARE);
        return 0;
    }
    if (node->owner != nullptr || node->parent != nullptr || node->left != nullptr ||
        node->right != nullptr || map->root == node) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_AVL_INSERT_NOT_CLEARED);
        return 0;
    }
    VyrAvlNode* parent = nullptr;
    VyrAvlNode* current = map->root;
    int64_t last = 0;
    while (current != nullptr) {
        last = map->compare(node->key, current->key);
        if (last == 0) {
            return 0;
        }
        parent = current;
        current = last < 0 ? current->left : current->right;
    }
    node->parent = parent;
    node->left = nullptr;
    node->right = nullptr;
    node->height = 1;
    if (parent == nullptr) {
        map->root = node;
    } else if (last < 0) {
        parent->left = node;
    } else {
        parent->right = node;
    }
    node->owner = map;
    ++map->count;
    rebalanceUp(map, parent);
    return 1;
}

int32_t vyrAvl_Remove(VyrAvlMap* map, VyrAvlNode* node) {
    if (map == nullptr || node == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_AVL_NODE_NULL, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    if (node->owner != map) {
        return 0;
    }
    VyrAvlNode* parent = node->parent;
    VyrAvlNode* l = node->left;
    VyrAvlNode* r = node->right;
    VyrAvlNode* rebalance_from = nullptr;
    if (l == nullptr || r == nullptr) {
        replaceChild(map, parent, node, l != nullptr ? l : r);
        rebalance_from = parent;
    } else if (heightOf(l) < heightOf(r)) {
        // The replacement comes from the taller side: the leftmost node of the right subtree.
        VyrAvlNode* s = leftmost(r);
        if (s == r) {
            rebalance_from = s;
        } else {
            VyrAvlNode* sp = s->parent;
            sp->left = s->right;
            if (s->right != nullptr) {
                s->right->parent = sp;
            }
            s->right = r;
            r->parent = s;
            rebalance_from = sp;
        }
        s->left = l;
        l->parent = s;
        replaceChild(map, parent, node, s);
    } else {
        // Left subtree at least as tall: the rightmost node of the left subtree.
        VyrAvlNode* s = rightmost(l);
        if (s == l) {
            rebalance_from = s;
        } else {
            VyrAvlNode* sp = s->parent;
            sp->right = s->left;
            if (s->left != nullptr) {
                s->left->parent = sp;
            }
            s->left = l;
            l->parent = s;
            rebalance_from = sp;
        }
        s->right = r;
        r->parent = s;
        replaceChild(map, parent, node, s);
    }
    rebalanceUp(map, rebalance_from);
    node->owner = nullptr;
    node->parent = nullptr;
    node->left = nullptr;
    node->right = nullptr;
    node->height = 0;
    --map->count;
    return 1;
}

VyrAvlNode* vyrAvl_Find(VyrAvlMap* map, int64_t key) {
    if (map == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_AVL_FIND_NULL, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    if (map->compare == nullptr) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_AVL_FIND_NO_COMPARE);
        return nullptr;
    }
    VyrAvlNode* current = map->root;
    while (current != nullptr) {
        const int64_t c = map->compare(key, current->key);
        if (c == 0) {
            return current;
        }
        current = c < 0 ? current->left : current->right;
    }
    return nullptr;
}

int32_t vyrAvl_Contains(const VyrAvlMap* map, const VyrAvlNode* node) {
    if (map == nullptr || node == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_AVL_NODE_NULL, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    return node->owner == map ? 1 : 0;
}

VyrAvlNode* vyrAvl_GetFirst(VyrAvlMap* map) {
    if (map == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_AVL_FIRST_NULL, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    return leftmost(map->root);
}

VyrAvlNode* vyrAvl_GetLast(VyrAvlMap* map) {
    if (map == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_AVL_LAST_NULL, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    return rightmost(map->root);
}

VyrAvlNode* vyrAvl_GetNext(VyrAvlNode* node) {
    if (node == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_AVL_NEXT_NULL, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    if (node->right != nullptr) {
        return leftmost(node->right);
    }
    while (node->parent != nullptr && node->parent->right == node) {
        node = node->parent;
    }
    return node->parent;
}

VyrAvlNode* vyrAvl_GetPrevious(VyrAvlNode* node) {
    if (node == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_AVL_PREVIOUS_NULL, VYRERR_INVALID_PARAMETER);
        return nullptr;
    }
    if (node->left != nullptr) {
        return rightmost(node->left);
    }
    while (node->parent != nullptr && node->parent->left == node) {
        node = node->parent;
    }
    return node->parent;
}

int64_t vyrAvl_GetCount(const VyrAvlMap* map) {
    return map != nullptr ? map->count : 0;
}
