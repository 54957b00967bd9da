#include "object_framework/serialization/Pelago2CsvSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/serialization/Pelago2CsvText.h"
#include "object_framework/serialization/tests/SerializationTestClasses.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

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

class Pelago2CsvSerializerTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureSerializationTestClasses(); }

    std::string Csv(const std::vector<Pelago2Object*>& objects, const std::string& prefix = "",
                    bool sort = false, bool all = false) {
        auto* writer = new Pelago2CsvSerializer(nullptr);
        writer->SetErrorHandler(
            [this](const Pelago2ErrorType&, const std::string& m, bool&) { errors_.push_back(m); });
        std::ostringstream out;
        result_ = writer->Serialize(out, objects, "Fmt", "1.0.1.0", prefix, sort, all);
        writer->Release();
        return out.str();
    }

    std::vector<std::string> errors_;
    bool result_ = false;
};

TEST_F(Pelago2CsvSerializerTest, EmptyListWritesTheTwoHeaderLines) {
    EXPECT_EQ(Csv({}), "Fmt,1.0.1.0\nPath,Type,\n");
    EXPECT_TRUE(result_);
}

TEST_F(Pelago2CsvSerializerTest, SiblingsWithEqualNamesGetIndexedNames) {
    Tree root(new Pelago2Object);
    root->SetName("Root");
    Add<Pelago2Object>(root.get(), "A");
    Add<Pelago2Object>(root.get(), "A");
    EXPECT_EQ(Csv({root.get()}),
              "Fmt,1.0.1.0\n"
              "Path,Type,PelagoName,\n"
              ",Pelago2Object,\"Root\"\n"
              "/Root,Pelago2Object,\"A\"\n"
              "/Root,Pelago2Object,\"A:1\"\n");
}

TEST_F(Pelago2CsvSerializerTest, ColumnsCellsAndQuoting) {
    Tree root(new OtherObject);
    root->SetName("Top");
    auto* sample = Add<SampleObject>(root.get(), "S");
    sample->SetText("say \"hi\", twice");
    sample->SetInts({1, 2});
    sample->SetTint(VyrColor(1, 2, 3));
    sample->SetPreset("");  // omit-if-default with a non-empty default: a cell of two quotes
    std::string csv = Csv({root.get()}, "Vyrco.Test.Serialization.");
    std::vector<std::vector<std::string>> rows = Pelago2CsvText::SplitRows(csv);
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string>& header = rows[1];
    ASSERT_GE(header.size(), 3u);
    EXPECT_EQ(header.back(), "");  // the header ends with a comma
    auto cell = [&](size_t row, const std::string& column) {
        for (size_t c = 0; c < header.size(); ++c) {
            if (header[c] == column)
                return rows[row][c];
        }
        ADD_FAILURE() << "no column " << column;
        return std::string();
    };
    for (size_t r = 2; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].size(), header.size() - 1);
    EXPECT_EQ(cell(2, "Type"), "OtherObject");
    EXPECT_EQ(cell(2, "Alpha"), "0");
    EXPECT_EQ(cell(2, "Text"), "");  // OtherObject has no such field
    EXPECT_EQ(cell(3, "Path"), "/Top");
    EXPECT_EQ(cell(3, "Text"), "\"say \"\"hi\"\", twice\"");
    EXPECT_EQ(cell(3, "Ints"), "\"1,2\"");
    EXPECT_EQ(cell(3, "Tint"), "\"1, 2, 3\"");
    EXPECT_EQ(cell(3, "Preset"), "\"\"");
    // At its default (Level) or not persistent (Scratch): no cell, and no
    // node has one, so there is no column.
    EXPECT_EQ(std::count(header.begin(), header.end(), "Level"), 0);
    EXPECT_EQ(std::count(header.begin(), header.end(), "Scratch"), 0);
    EXPECT_EQ(Pelago2CsvText::UnquoteText(cell(3, "Text")), "say \"hi\", twice");
    csv = Csv({root.get()}, "", false, true);
    rows = Pelago2CsvText::SplitRows(csv);
    EXPECT_NE(csv.find("Level,"), std::string::npos);  // written with writeAll
}

TEST_F(Pelago2CsvSerializerTest, SortingAndPrefixRemoval) {
    Tree root(new SampleObject);
    root->SetName("R");
    Add<OtherObject>(root.get(), "O1");
    Add<SampleObject>(root.get(), "S1");
    Add<OtherObject>(root.get(), "O2");
    const std::string csv = Csv({root.get()}, "Serialization.", true);
    std::vector<std::vector<std::string>> rows = Pelago2CsvText::SplitRows(csv);
    ASSERT_EQ(rows.size(), 6u);
    std::vector<std::string> types;
    for (size_t r = 2; r < rows.size(); ++r)
        types.push_back(rows[r][1]);
    EXPECT_EQ(types, (std::vector<std::string>{"Vyrco.Test.OtherObject", "Vyrco.Test.OtherObject",
                                               "Vyrco.Test.SampleObject", "Vyrco.Test.SampleObject"}));
    const auto name = std::find(rows[1].begin(), rows[1].end(), "PelagoName") - rows[1].begin();
    EXPECT_EQ(rows[2][name], "\"O1\"");  // equal types keep creation order
    EXPECT_EQ(rows[3][name], "\"O2\"");
}

TEST_F(Pelago2CsvSerializerTest, ReferencesAndAbort) {
    Tree top(new Pelago2Object);
    top->SetName("/");
    auto* item = Add<SampleObject>(Add<Pelago2Object>(top.get(), "Folder"), "Item");
    auto* user = Add<SampleObject>(top.get(), "User");
    user->SetTarget(item);
    std::string csv = Csv({user});
    EXPECT_NE(csv.find(",/Folder/Item,"), std::string::npos) << csv;

    auto* writer = new Pelago2CsvSerializer(nullptr);
    writer->SetProgressCallback([](const int&, const int&, bool& stop) { stop = true; });
    std::ostringstream out;
    EXPECT_FALSE(writer->Serialize(out, {top.get()}, "Fmt", "1", "", false, false));
    writer->Release();
    EXPECT_EQ(out.str().rfind("Fmt,1\nPath,Type,", 0), 0u);
}

TEST(Pelago2CsvTextTest, QuotingRoundTrips) {
    const std::string texts[] = {"", "plain", "a,b", "say \"hi\"", "\"", "line\nbreak", "x\r\ny", "\"\""};
    for (const std::string& text : texts) {
        const std::string cell = Pelago2CsvText::Quote(text);
        EXPECT_EQ(Pelago2CsvText::Unquote(cell), text);
        const std::string row = "a," + Pelago2CsvText::QuoteIfNeeded(text) + ",z\n";
        auto rows = Pelago2CsvText::SplitRows(row);
        ASSERT_EQ(rows.size(), 1u) << text;
        ASSERT_EQ(rows[0].size(), 3u) << text;
        EXPECT_EQ(Pelago2CsvText::Unquote(rows[0][1]), text);
    }
    EXPECT_EQ(Pelago2CsvText::UnquoteText("ab\"c"), "abc");  // older files: every quote removed
}

}  // namespace
