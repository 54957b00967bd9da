#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "runtime/base/VyrAvl.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

using Reports = std::vector<std::string>;

int64_t compareKeys(int64_t a, int64_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Checks links, heights, balance and order of the subtree below `node`; returns its height.
int64_t checkSubtree(const VyrAvlMap* map, const VyrAvlNode* node, const VyrAvlNode* parent, int64_t* count) {
    if (node == nullptr) {
        return 0;
    }
    EXPECT_EQ(node->owner, map);
    EXPECT_EQ(node->parent, parent);
    if (node->left != nullptr) {
        EXPECT_LT(node->left->key, node->key);
    }
    if (node->right != nullptr) {
        EXPECT_GT(node->right->key, node->key);
    }
    const int64_t l = checkSubtree(map, node->left, node, count);
    const int64_t r = checkSubtree(map, node->right, node, count);
    EXPECT_LE(std::abs(l - r), 1) << "unbalanced at key " << node->key;
    const int64_t height = 1 + std::max(l, r);
    EXPECT_EQ(node->height, height) << "stale height at key " << node->key;
    ++*count;
    return height;
}

void checkTree(const VyrAvlMap* map) {
    int64_t count = 0;
    checkSubtree(map, map->root, nullptr, &count);
    EXPECT_EQ(count, map->count);
}

class AvlTest : public CapturingTest {
protected:
    VyrAvlNode* node(int64_t key) {
        nodes_.push_back(std::make_unique<VyrAvlNode>());
        nodes_.back()->key = key;
        return nodes_.back().get();
    }
    VyrAvlMap map_{&compareKeys, nullptr, 0};
    std::vector<std::unique_ptr<VyrAvlNode>> nodes_;
};

TEST_F(AvlTest, AscendingInsertsBalanceAndIterateInOrder) {
    for (int64_t k = 1; k <= 7; ++k) {
        EXPECT_EQ(vyrAvl_Insert(&map_, node(k)), 1);
    }
    checkTree(&map_);
    ASSERT_NE(map_.root, nullptr);
    EXPECT_EQ(map_.root->key, 4);
    EXPECT_EQ(map_.root->height, 3);
    std::vector<int64_t> keys;
    for (VyrAvlNode* n = vyrAvl_GetFirst(&map_); n != nullptr; n = vyrAvl_GetNext(n)) {
        keys.push_back(n->key);
    }
    EXPECT_EQ(keys, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7}));
    keys.clear();
    for (VyrAvlNode* n = vyrAvl_GetLast(&map_); n != nullptr; n = vyrAvl_GetPrevious(n)) {
        keys.push_back(n->key);
    }
    EXPECT_EQ(keys, (std::vector<int64_t>{7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(vyrAvl_Find(&map_, 6)->key, 6);
    EXPECT_EQ(vyrAvl_Find(&map_, 8), nullptr);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(AvlTest, DuplicateKeyIsRefusedSilently) {
    VyrAvlNode* first = node(5);
    VyrAvlNode* twin = node(5);
    EXPECT_EQ(vyrAvl_Insert(&map_, first), 1);
    EXPECT_EQ(vyrAvl_Insert(&map_, twin), 0);
    EXPECT_EQ(twin->owner, nullptr);
    EXPECT_EQ(map_.count, 1);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(AvlTest, NodesThatAreLinkedOrOwnedAreRefused) {
    VyrAvlNode* a = node(1);
    ASSERT_EQ(vyrAvl_Insert(&map_, a), 1);
    EXPECT_EQ(vyrAvl_Insert(&map_, a), 0);
    VyrAvlMap other{&compareKeys, nullptr, 0};
    EXPECT_EQ(vyrAvl_Insert(&other, a), 0);
    VyrAvlNode* dirty = node(2);
    dirty->left = a;
    EXPECT_EQ(vyrAvl_Insert(&map_, dirty), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              Reports(3, "E2024040513:Specified node is not cleared or belongs to other Avl."));
    // Removing a node through a map it does not belong to changes nothing.
    EXPECT_EQ(vyrAvl_Remove(&other, a), 0);
    EXPECT_EQ(vyrAvl_Contains(&map_, a), 1);
    EXPECT_EQ(vyrAvl_Contains(&other, a), 0);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(AvlTest, RemovingTheRootTakesTheReplacementFromTheTallerSide) {
    // Balanced 1..7: both subtrees of 4 have height 2, so the tie goes to the left side (3).
    for (int64_t k = 1; k <= 7; ++k) {
        vyrAvl_Insert(&map_, node(k));
    }
    VyrAvlNode* root = map_.root;
    EXPECT_EQ(vyrAvl_Remove(&map_, root), 1);
    EXPECT_EQ(map_.root->key, 3);
    EXPECT_EQ(root->owner, nullptr);
    EXPECT_EQ(root->left, nullptr);
    EXPECT_EQ(root->right, nullptr);
    EXPECT_EQ(root->parent, nullptr);
    checkTree(&map_);

    // Now the right side (5, 6, 7) is taller than the left (1, 2): the leftmost of the right, 5, replaces.
    vyrAvl_Remove(&map_, vyrAvl_Find(&map_, 1));
    checkTree(&map_);
    ASSERT_EQ(map_.root->key, 3);
    vyrAvl_Remove(&map_, map_.root);
    EXPECT_EQ(map_.root->key, 5);
    checkTree(&map_);
}

TEST_F(AvlTest, RandomInsertsAndRemovesKeepTheTreeValid) {
    std::mt19937 random(1234);
    std::set<int64_t> reference;
    std::vector<VyrAvlNode*> by_key(400, nullptr);
    for (int step = 0; step < 4000; ++step) {
        const int64_t key = static_cast<int64_t>(random() % 400);
        if (by_key[key] == nullptr) {
            by_key[key] = node(key);
            ASSERT_EQ(vyrAvl_Insert(&map_, by_key[key]), 1);
            reference.insert(key);
        } else {
            ASSERT_EQ(vyrAvl_Remove(&map_, by_key[key]), 1);
            by_key[key] = nullptr;
            reference.erase(key);
        }
        if (step % 97 == 0) {
            checkTree(&map_);
        }
    }
    checkTree(&map_);
    std::vector<int64_t> keys;
    for (VyrAvlNode* n = vyrAvl_GetFirst(&map_); n != nullptr; n = vyrAvl_GetNext(n)) {
        keys.push_back(n->key);
    }
    EXPECT_EQ(keys, std::vector<int64_t>(reference.begin(), reference.end()));
    EXPECT_EQ(vyrAvl_GetCount(&map_), static_cast<int64_t>(reference.size()));
}

TEST_F(AvlTest, NullArgumentsAreReportedWithTheirCodes) {
    VyrAvlMap no_compare{nullptr, nullptr, 0};
    EXPECT_EQ(vyrAvl_Insert(nullptr, node(1)), 0);
    EXPECT_EQ(vyrAvl_Insert(&no_compare, node(1)), 0);
    EXPECT_EQ(vyrAvl_Find(nullptr, 1), nullptr);
    EXPECT_EQ(vyrAvl_Find(&no_compare, 1), nullptr);
    EXPECT_EQ(vyrAvl_Remove(&map_, nullptr), 0);
    EXPECT_EQ(vyrAvl_GetFirst(nullptr), nullptr);
    EXPECT_EQ(vyrAvl_GetLast(nullptr), nullptr);
    EXPECT_EQ(vyrAvl_GetPrevious(nullptr), nullptr);
    EXPECT_EQ(vyrAvl_GetNext(nullptr), nullptr);
    EXPECT_EQ(ErrorCapture::Take(),
              (Reports{"E2024040511:Invalid parameter.", "E2024040512:Invalid map handle.",
                       "E2024040514:Invalid parameter.", "E2024040515:Invalid map handle.",
                       "E2024040516:Invalid parameter.", "E2024040519:Invalid parameter.",
                       "E2024040520:Invalid parameter.", "E2024040521:Invalid parameter.",
                       "E2024040522:Invalid parameter."}));
    EXPECT_EQ(vyrAvl_GetFirst(&map_), nullptr);  // empty map: no report
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

}  // namespace
