#include "object_framework/objects/Pelago2Utility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/undo/Pelago2UndoManager.h"

using namespace Vyrco::Pelago;

namespace {

std::string Names(Pelago2Object* parent) {
    std::string text;
    for (Pelago2Object* c = parent->GetFirstChild(); c != nullptr; c = c->GetNext())
        text += c->GetName();
    return text;
}

int ByName(Pelago2Object* a, Pelago2Object* b) {
    return a->GetName().compare(b->GetName()) > 0 ? 1 : 0;
}

class Pelago2ChildSortTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager_ = std::make_unique<Pelago2Manager>();
        root_ = new Pelago2Object;
        root_->SetName("Root");
        manager_->SetRoot(root_);
    }
    Pelago2Object* Add(Pelago2Object* parent, const std::string& name) {
        auto* child = new Pelago2Object;
        child->SetName(name);
        EXPECT_TRUE(manager_->AddObject(parent, child));
        return child;
    }
    std::unique_ptr<Pelago2Manager> manager_;
    Pelago2Object* root_ = nullptr;
};

TEST_F(Pelago2ChildSortTest, SelectionSortByUndoableMoves) {
    Pelago2Object* folder = Add(root_, "F");
    Add(folder, "C");
    Pelago2Object* b = Add(folder, "B");
    Pelago2Object* a = Add(folder, "A");
    manager_->GetUndoManager()->Clear(false);
    std::vector<Pelago2Object*> moved = Pelago2Utility::SortChildren(manager_.get(), folder, ByName, false);
    EXPECT_EQ(Names(folder), "ABC");
    EXPECT_EQ(moved, (std::vector<Pelago2Object*>{b, a}));
    EXPECT_TRUE(manager_->CanUndo());
    manager_->Undo();
    manager_->Undo();
    EXPECT_EQ(Names(folder), "CBA");
    EXPECT_FALSE(manager_->CanUndo());
}

TEST_F(Pelago2ChildSortTest, OrderedOrEqualChildrenDoNotMove) {
    Pelago2Object* folder = Add(root_, "F");
    for (const char* name : {"A", "B", "B", "C"})
        Add(folder, name);
    Pelago2Object* firstB = folder->GetChildAt(1);
    manager_->GetUndoManager()->Clear(false);
    EXPECT_TRUE(Pelago2Utility::SortChildren(manager_.get(), folder, ByName, false).empty());
    EXPECT_EQ(folder->GetChildAt(1), firstB);
    EXPECT_FALSE(manager_->CanUndo());
    EXPECT_TRUE(Pelago2Utility::SortChildren(nullptr, folder, ByName, false).empty());
    EXPECT_TRUE(Pelago2Utility::SortChildren(manager_.get(), folder, {}, false).empty());
}

TEST_F(Pelago2ChildSortTest, RecursiveSortsDescendantsFirst) {
    Pelago2Object* only = Add(root_, "Only");
    Pelago2Object* x = Add(only, "X");
    Add(x, "2");
    Add(x, "1");
    Add(only, "W");
    std::vector<Pelago2Object*> moved = Pelago2Utility::SortChildren(manager_.get(), root_, ByName, true);
    EXPECT_EQ(Names(x), "12");
    EXPECT_EQ(Names(only), "WX");
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0]->GetName(), "1");  // the grandchildren before the children
    EXPECT_EQ(moved[1]->GetName(), "W");
}

}  // namespace
