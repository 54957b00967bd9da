#include "object_framework/undo/Pelago2Compare.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/serialization/tests/SerializationTestClasses.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Pelago::Undo;

namespace {

struct TreeDeleter {
    void operator()(Pelago2Object* object) const {
        if (object != nullptr)
            object->DeleteWithChildren();
    }
};
using Tree = std::unique_ptr<Pelago2Object, TreeDeleter>;

template <class T>
T* Add(Pelago2Object* parent, const std::string& name) {
    T* child = new T;
    child->SetName(name);
    Pelago2Object::AppendChildLink(parent, child);
    return child;
}

class Pelago2CompareTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureSerializationTestClasses();
        top_.reset(new Pelago2Object);
        top_->SetName("Top");
    }
    // A subtree: root <name> with a SampleObject child "S" (Count) holding an
    // OtherObject "O".
    OtherObject* MakeSide(const std::string& name, int count) {
        auto* root = Add<Pelago2Object>(top_.get(), name);
        auto* sample = Add<SampleObject>(root, "S");
        sample->SetCount(count);
        return Add<OtherObject>(sample, "O");
    }
    std::string Run(Pelago2Object* a, Pelago2Object* b) {
        Pelago2Compare compare(nullptr);
        std::ostringstream out;
        compare.Compare(out, a, b);
        return out.str();
    }
    Tree top_;
};

TEST_F(Pelago2CompareTest, EqualTreesBelowDifferentRootsDifferOnlyInTheRoots) {
    MakeSide("A", 1);
    MakeSide("B", 1);
    EXPECT_EQ(Run(top_->GetChildAt(0), top_->GetChildAt(1)),
              "Removed /Top/A\n"
              "Added /Top/B\n"
              "Different /Top/A [PelagoName] \"A\" != \"B\"\n");
}

TEST_F(Pelago2CompareTest, ChangedAddedAndMissingValues) {
    MakeSide("A", 1);
    OtherObject* o = MakeSide("B", 2);
    Add<OtherObject>(o, "New");
    auto* sampleA = static_cast<SampleObject*>(top_->GetChildAt(0)->GetFirstChild());
    auto* sampleB = static_cast<SampleObject*>(top_->GetChildAt(1)->GetFirstChild());
    sampleA->SetText("only first");
    sampleB->SetPreset("x");
    const std::string report = Run(top_->GetChildAt(0), top_->GetChildAt(1));
    EXPECT_NE(report.find("Added /S/O/New\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Different /S [Count] 1 != 2\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Different no value /S [Text]\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Different /S [Preset] \"preset\" != \"x\"\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("Different /S/O/New"), std::string::npos) << report;
    // The other way round the text exists only on the second side: not reported.
    const std::string reverse = Run(top_->GetChildAt(1), top_->GetChildAt(0));
    EXPECT_EQ(reverse.find("[Text]"), std::string::npos) << reverse;
    EXPECT_NE(reverse.find("Removed /S/O/New\n"), std::string::npos) << reverse;
}

TEST_F(Pelago2CompareTest, SiblingsWithEqualNamesAreToldApart) {
    Pelago2Compare compare(nullptr);
    auto* root = Add<Pelago2Object>(top_.get(), "R");
    for (int i = 0; i < 3; ++i)
        Add<SampleObject>(root, "Voice")->SetCount(i);
    std::ostringstream out;
    compare.Compare(out, root, root);
    EXPECT_EQ(out.str(), "");
    std::vector<std::string> paths;
    for (const Pelago2CsvNode& node : compare.GetNodes(0))
        paths.push_back(node.Path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/Top/R", "/Voice", "/Voice_1", "/Voice_2"}));
}

TEST_F(Pelago2CompareTest, RootsWithTheSamePathAreComparedOnce) {
    Tree a(new SampleObject);
    Tree b(new SampleObject);
    a->SetName("R");
    b->SetName("R");
    static_cast<SampleObject*>(a.get())->SetCount(1);
    EXPECT_EQ(Run(a.get(), b.get()), "Different /R [Count] 1 != 0\n");
}

TEST_F(Pelago2CompareTest, AbortWritesNothing) {
    MakeSide("A", 1);
    MakeSide("B", 2);
    Pelago2Compare compare(nullptr);
    compare.SetProgressCallback([](const int&, const int&, bool& abort) { abort = true; });
    std::ostringstream out;
    compare.Compare(out, top_->GetChildAt(0), top_->GetChildAt(1));
    EXPECT_EQ(out.str(), "");
}

}  // namespace
