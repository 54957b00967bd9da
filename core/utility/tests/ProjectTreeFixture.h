#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreNamespaces.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing {

// Builds small project trees for the look-up tests, with the whole project model registered once per
// test suite. Objects are linked without a manager (no undo, no notification); the fixture deletes
// every tree it made.
class ProjectTreeFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TwObjects::Testing::TestApplication();
        TwObjects::ShutdownMeta();
        TwObjects::InitializeMeta();
    }
    static void TearDownTestSuite() { TwObjects::ShutdownMeta(); }

    // A new detached tree root of class T.
    template <class T = TwEmTonweaveV2Root>
    T* NewRoot(const std::string& name = "Game") {
        auto* root = new T();
        root->SetName(name);
        roots_.emplace_back(root);
        return root;
    }

    // A new object of class T, the last child of parent.
    template <class T>
    static T* Add(Pelago2Object* parent, const std::string& name) {
        auto* object = new T();
        object->SetName(name);
        Pelago2Object::AppendChildLink(parent, object);
        return object;
    }

private:
    struct DeleteTree {
        void operator()(Pelago2Object* root) const { root->DeleteWithChildren(); }
    };
    std::vector<std::unique_ptr<Pelago2Object, DeleteTree>> roots_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing
