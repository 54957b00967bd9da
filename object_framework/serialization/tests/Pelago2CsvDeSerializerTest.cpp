#include "object_framework/serialization/Pelago2CsvDeSerializer.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/serialization/Pelago2CsvSerializer.h"
#include "object_framework/serialization/tests/SerializationTestClasses.h"
#include "object_framework/values/Pelago2Converter.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

struct TreeDeleter {
    void operator()(Pelago2Object* object) const {
        if (object != nullptr)
            object->DeleteWithChildren();
    }
};
using Tree = std::unique_ptr<Pelago2Object, TreeDeleter>;

const std::string kPrefix = "Vyrco.Test.Serialization.";

class Pelago2CsvDeSerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureSerializationTestClasses();
        manager_ = std::make_unique<Pelago2Manager>();
    }

    // Reads CSV text (its rows after the two header lines) with the columns given.
    Tree Import(const std::string& header, const std::string& rows,
                Pelago2CsvDeSerializer::FieldRenames renames = {}) {
        auto* reader = new Pelago2CsvDeSerializer(manager_.get());
        reader->SetErrorHandler([this](const Pelago2ErrorType& kind, const std::string& m, bool&) {
            EXPECT_EQ(kind, Pelago2ErrorType::Error);
            errors_.push_back(m);
        });
        reader->SetFieldRenames(std::move(renames));
        EXPECT_TRUE(reader->ReadText("Fmt,1\n" + header + "\n" + rows, "Fmt", "1", kPrefix));
        Tree root(reader->DeSerialize("/Project"));
        reader->Release();
        return root;
    }

    std::unique_ptr<Pelago2Manager> manager_;
    std::vector<std::string> errors_;
};

TEST_F(Pelago2CsvDeSerializerTest, EmptyInputGivesAnEmptyRoot) {
    Tree root = Import("Path,Type,", "");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetName(), "Root");
    EXPECT_FALSE(root->HasChildren());
    EXPECT_TRUE(manager_->IsUndoActive());
}

TEST_F(Pelago2CsvDeSerializerTest, IndexedNamesAndParentsByPath) {
    Tree root = Import("Path,Type,Count,PelagoName,",
                       "/Project/Voice:1,SampleObject,3,\"Kid\"\n"  // child listed before its parent
                       "/Project,SampleObject,1,\"Voice\"\n"
                       "/Project,SampleObject,2,\"Voice:1\"\n"
                       "/Elsewhere,OtherObject,,\"Stray\"\n"
                       "/Project,SampleObject,,\"\"\n");
    ASSERT_TRUE(root);
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
    const auto& kids = root->GetChildren();
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[0]->GetName(), "Voice");
    EXPECT_EQ(kids[1]->GetName(), "Voice");
    EXPECT_EQ(kids[2]->GetName(), "Stray");  // its Path names no object: under the root
    EXPECT_EQ(kids[3]->GetName(), "(no name)");
    ASSERT_EQ(kids[1]->GetChildCount(false), 1u);
    auto* kid = dynamic_cast<SampleObject*>(kids[1]->GetFirstChild());
    ASSERT_NE(kid, nullptr);
    EXPECT_EQ(kid->GetCount(), 3);
    EXPECT_EQ(static_cast<SampleObject*>(kids[0])->GetCount(), 1);
}

TEST_F(Pelago2CsvDeSerializerTest, TypesColumnsAndTexts) {
    Pelago2CsvDeSerializer::FieldRenames renames;
    renames[TypeKeyOf<OtherObject>()]["OldAlpha"] = "Alpha";
    Tree root = Import("Path,Type,OldAlpha,PelagoName,Text,Preset,",
                       ",OtherObject,4,\"O\",,\n"
                       ",SampleObject,4,\"S\",\"say \"\"hi\"\", twice\",\"\"\n"
                       ",,,\"PelagoTree\",,\n",
                       std::move(renames));
    ASSERT_TRUE(root);
    const auto& kids = root->GetChildren();
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(static_cast<OtherObject*>(kids[0])->GetAlpha(), 4);
    auto* sample = static_cast<SampleObject*>(kids[1]);
    EXPECT_EQ(sample->GetText(), "say \"hi\", twice");
    EXPECT_EQ(sample->GetPreset(), "preset");  // a cell of two quotes sets nothing
    EXPECT_STREQ(kids[2]->GetTypeName(), "Pelago2Object");
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
}

TEST_F(Pelago2CsvDeSerializerTest, ReportsWithoutStopping) {
    auto* reader = new Pelago2CsvDeSerializer(manager_.get());
    reader->SetErrorHandler(
        [this](const Pelago2ErrorType&, const std::string& m, bool&) { errors_.push_back(m); });
    Pelago2CsvNode untyped;
    untyped.Fields["PelagoName"] = "\"Loose\"";
    Pelago2CsvNode slashed;
    slashed.Type = SampleObject::kTypeName;
    slashed.Index = 1;
    slashed.Fields["PelagoName"] = "\"a/b\"";
    slashed.Fields["Count"] = "x7";
    reader->Nodes = {untyped, slashed};
    Tree root(reader->DeSerialize("/P"));
    reader->Release();
    ASSERT_TRUE(root);
    ASSERT_EQ(root->GetChildCount(false), 2u);
    EXPECT_EQ(root->GetLastChild()->GetName(), "a_b");
    ASSERT_EQ(errors_.size(), 3u);
    EXPECT_EQ(errors_[0], "Unidentifiable type information was detected.Deserialize based on Pelago2Object.");
    EXPECT_EQ(errors_[1], "The name includes an invalid character.'/' ':' val:a/b");
    EXPECT_EQ(errors_[2],
              "DeSerialize::ReadCsvNode readline 1: Pelago2Converter::Convert: Failed number conversion. x7 "
              "key:Count");
}

TEST_F(Pelago2CsvDeSerializerTest, ReferencesBindInsideTheRunAndStayOutside) {
    Tree root = Import("Path,Type,PelagoName,Target,",
                       "/Project,SampleObject,\"A\",/Project/B\n"
                       "/Project,SampleObject,\"B\",/Other/Folder:2/X:1\n");
    ASSERT_TRUE(root);
    auto* a = static_cast<SampleObject*>(root->GetChildAt(0));
    auto* b = static_cast<SampleObject*>(root->GetChildAt(1));
    EXPECT_EQ(a->GetTarget(), b);
    std::unique_ptr<SampleObject> placeholder(b->GetTarget());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FALSE(placeholder->HasParent());
    EXPECT_EQ(placeholder->GetName(), "/Other/Folder/X");
}

TEST_F(Pelago2CsvDeSerializerTest, AReferenceSetTwiceInOneRowIsBoundOnce) {
    // A renamed column and the field's own column both name the reference;
    // the object it binds to must stay alive and in the tree.
    Pelago2CsvDeSerializer::FieldRenames renames;
    renames[TypeKeyOf<SampleObject>()]["OldTarget"] = "Target";
    auto* reader = new Pelago2CsvDeSerializer(manager_.get());
    reader->SetFieldRenames(std::move(renames));
    ASSERT_TRUE(
        reader->ReadText("Fmt,1\nPath,Type,OldTarget,PelagoName,Target,\n"
                         "/Root,SampleObject,/Root/B,\"A\",/Root/B\n"
                         "/Root,SampleObject,,\"B\",\n",
                         "Fmt", "1", kPrefix));
    Tree root(reader->DeSerialize("/Root"));
    reader->Release();
    ASSERT_TRUE(root);
    ASSERT_EQ(root->GetChildCount(false), 2u);
    auto* a = static_cast<SampleObject*>(root->GetChildAt(0));
    auto* b = static_cast<SampleObject*>(root->GetChildAt(1));
    EXPECT_EQ(b->GetName(), "B");
    EXPECT_EQ(a->GetTarget(), b);
}

TEST_F(Pelago2CsvDeSerializerTest, UnknownTypeFailsTheRunWithItsLine) {
    Tree root = Import("Path,Type,PelagoName,Target,Ints,",
                       "/Project,SampleObject,\"A\",/Somewhere,\n"
                       "/Project,Gone,\"B\",,\n");
    EXPECT_FALSE(root);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(
        errors_[0],
        "DeSerialize::ReadCsvNode readline 4: Failed to generate the object.Vyrco.Test.Serialization.Gone");
    EXPECT_TRUE(manager_->IsUndoActive());

    errors_.clear();
    root = Import("Path,Type,PelagoName,Ints,", "/Project,SampleObject,\"A\",\"1,x\"\n");
    EXPECT_FALSE(root);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "EXCEPTION invalid_argument: invalid stoi argument key:Ints val:1,x");
    // The sanitizer checks that the objects and placeholders were freed.
}

TEST_F(Pelago2CsvDeSerializerTest, ClassUnknownToTheRegistryFailsTheRun) {
    Tree root = Import("Path,Type,PelagoName,Count,", "/Project,UnregisteredObject,\"U\",1\n");
    EXPECT_FALSE(root);
    EXPECT_EQ(errors_,
              std::vector<std::string>{"EXCEPTION: unknown type~!!!! GetClassTypeInfo key:Count val:1"});
}

TEST_F(Pelago2CsvDeSerializerTest, ProgressStopFailsTheRunSilently) {
    auto* reader = new Pelago2CsvDeSerializer(manager_.get());
    reader->SetErrorHandler(
        [this](const Pelago2ErrorType&, const std::string& m, bool&) { errors_.push_back(m); });
    int calls = 0;
    reader->SetProgressCallback([&calls](const int&, const int&, bool& stop) { stop = ++calls == 2; });
    ASSERT_TRUE(
        reader->ReadText("Fmt,1\nPath,Type,PelagoName,Target,\n,SampleObject,\"A\",/Elsewhere\n"
                         "/A,SampleObject,\"B\",/A\n/A,SampleObject,\"C\",\n",
                         "Fmt", "1", kPrefix));
    Tree root(reader->DeSerialize(""));
    reader->Release();
    EXPECT_FALSE(root);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(manager_->IsUndoActive());
}

TEST_F(Pelago2CsvDeSerializerTest, RemoveSiblingIndexSuffixes) {
    EXPECT_EQ(Pelago2CsvDeSerializer::RemoveSiblingIndexSuffixes("/Root/Folder:12/Voice:1"),
              "/Root/Folder/Voice");
    EXPECT_EQ(Pelago2CsvDeSerializer::RemoveSiblingIndexSuffixes("Plain"), "Plain");
    EXPECT_EQ(Pelago2CsvDeSerializer::RemoveSiblingIndexSuffixes("a:b:c/d"), "a/d");
}

TEST_F(Pelago2CsvDeSerializerTest, WrittenTreesReadBackWithEveryField) {
    Tree source(new SampleObject);
    auto* top = static_cast<SampleObject*>(source.get());
    top->SetName("Top");
    top->SetText("comma, \"quote\"\nline");
    top->SetInts({1, 2, 3});
    top->SetStrings({"x", "y"});
    top->SetGains({Pelago2FieldValue<float>("A,B", 0.5f)});
    top->SetTint(VyrColor(9, 8, 7));
    top->SetMode(SampleMode::Fast);
    top->SetRatio(0.1f);
    auto* kid = new SampleObject;
    kid->SetName("Kid");
    kid->SetTarget(top);
    Pelago2Object::AppendChildLink(top, kid);

    auto* writer = new Pelago2CsvSerializer(nullptr);
    std::ostringstream out;
    ASSERT_TRUE(writer->Serialize(out, {top}, "Fmt", "1", kPrefix, false, false));
    writer->Release();
    auto* reader = new Pelago2CsvDeSerializer(manager_.get());
    reader->SetErrorHandler(
        [this](const Pelago2ErrorType&, const std::string& m, bool&) { errors_.push_back(m); });
    ASSERT_TRUE(reader->ReadText(out.str(), "Fmt", "1", kPrefix));
    Tree root(reader->DeSerialize(""));
    reader->Release();
    ASSERT_TRUE(root);
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
    auto* readTop = dynamic_cast<SampleObject*>(root->GetFirstChild());
    ASSERT_NE(readTop, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(TypeKeyOf<SampleObject>());
    for (const Field* field : info.GetOrderedFields()) {
        if (!field->IsPersistent() || !field->HasSetter() || field->GetType().IsPointer())
            continue;
        EXPECT_EQ(Pelago2Converter::ToString(readTop, *field), Pelago2Converter::ToString(top, *field))
            << field->GetName();
    }
    auto* readKid = dynamic_cast<SampleObject*>(readTop->GetFirstChild());
    ASSERT_NE(readKid, nullptr);
    EXPECT_EQ(readKid->GetTarget(), readTop);
}

}  // namespace

namespace {

void FreeTargets(Pelago2Object* object) {
    for (Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        FreeTargets(child);
    }
    auto* sample = dynamic_cast<SampleObject*>(object);
    if (sample != nullptr && sample->GetTarget() != nullptr && !sample->GetTarget()->HasParent()) {
        delete sample->GetTarget();
        sample->SetTarget(nullptr);
    }
}

// Damaged rows must never crash the reader or leak.
TEST(Pelago2CsvDeSerializerRobustnessTest, DamagedTextIsReadOrRefused) {
    EnsureSerializationTestClasses();
    const std::string text =
        "Fmt,1\nPath,Type,Count,Ints,PelagoName,Target,Text,\n"
        ",SampleObject,1,\"1,2\",\"A\",/A/B:1,\"x \"\"y\"\"\"\n"
        "/A,SampleObject,2,,\"B\",/A,\n"
        "/A,SampleObject,3,,\"B\",,\"z\"\n"
        "/A/B:1,OtherObject,,,\"C\",,\n";
    Pelago2Manager manager;
    uint32_t seed = 777;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const char pieces[] = {',', '"', '/', ':', '\n', 'x', '1', '-', ' '};
    int trees = 0;
    testing::internal::CaptureStderr();
    for (int round = 0; round < 1000; ++round) {
        std::string damaged = text;
        for (int e = 0; e < 1 + static_cast<int>(next() % 3); ++e) {
            const size_t at = next() % damaged.size();
            if (next() % 2 == 0) {
                damaged[at] = pieces[next() % sizeof pieces];
            } else {
                damaged.erase(at, 1 + next() % 4);
            }
        }
        auto* reader = new Pelago2CsvDeSerializer(&manager);
        reader->SetErrorHandler([](const Pelago2ErrorType&, const std::string&, bool&) {});
        Tree root;
        if (reader->ReadText(damaged, "Fmt", "1", kPrefix))
            root.reset(reader->DeSerialize("/Project"));
        reader->Release();
        if (root) {
            ++trees;
            FreeTargets(root.get());
        }
        EXPECT_TRUE(manager.IsUndoActive()) << round;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_GT(trees, 0);
}

}  // namespace
