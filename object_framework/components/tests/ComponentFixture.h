#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "object_framework/components/ComponentManager.h"
#include "object_framework/components/tests/ComponentTestSupport.h"
#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/undo/Pelago2UndoManager.h"
#include "object_framework/undo/tests/TestItems.h"

using namespace Vyrco::Core;
using namespace Vyrco::Pelago;

// An initialised manager with the tree Root(A, B(B1), C) and two registered
// components, "P" and "Q", logging into one list.
class ComponentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestItemsRegistered();
        manager.Initialize();
        root = MakeItem("Root");
        a = Child(root, "A");
        b = Child(root, "B");
        c = Child(root, "C");
        b1 = Child(b, "B1");
        manager.SetRootObject(root);
        p = std::make_unique<RecordingComponent>("P", &log);
        q = std::make_unique<RecordingComponent>("Q", &log);
        manager.RegisterComponent(p.get());
        manager.RegisterComponent(q.get());
    }
    static TestItem* Child(Pelago2Object* parent, const char* name) {
        TestItem* item = MakeItem(name);
        Pelago2Object::AppendChildLink(parent, item);
        return item;
    }
    size_t HistorySize() { return manager.GetPelagoManager()->GetUndoManager()->GetHistory().size(); }
    // Log lines of one component.
    std::vector<std::string> LogOf(const std::string& name) const {
        std::vector<std::string> lines;
        for (const std::string& line : log) {
            if (line.rfind(name + " ", 0) == 0) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Log lines of one component without the undo-history lines.
    std::vector<std::string> EditsOf(const std::string& name) const {
        std::vector<std::string> lines;
        for (const std::string& line : LogOf(name)) {
            if (line != name + " History -") {
                lines.push_back(line);
            }
        }
        return lines;
    }

    std::vector<std::string> log;
    ComponentManager manager;
    std::unique_ptr<RecordingComponent> p;
    std::unique_ptr<RecordingComponent> q;
    TestItem *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *b1 = nullptr;
};
