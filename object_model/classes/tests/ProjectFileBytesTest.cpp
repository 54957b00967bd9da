// A project file of real model classes is written with exactly the bytes libxml2 formats for the same
// document, and reads back into a tree that writes the same bytes again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"
#include "object_framework/testing/Pelago2XmlReference.h"
#include "object_model/benchmarks/RealModelProject.h"
#include "object_model/registration/tests/MetaFixture.h"

using namespace Vyrco::Pelago;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

struct TreeDeleter {
    void operator()(Pelago2Object* object) const {
        if (object != nullptr)
            object->DeleteWithChildren();
    }
};
using Tree = std::unique_ptr<Pelago2Object, TreeDeleter>;

class ProjectFileBytesTest : public FullMetaFixture {};

TEST_F(ProjectFileBytesTest, RealModelFileIsLibxml2sFormattingAndReadsBackToTheSameBytes) {
    Tree project(MakeRealModelProject(600));
    auto* writer = new Pelago2XmlSerializer(nullptr);
    std::string text;
    ASSERT_TRUE(writer->WriteToString(text, project.get()));
    const std::string expected = Pelago2XmlTextThroughDocument(project.get());
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(text == expected) << "the writer's bytes differ from libxml2's formatting";
    EXPECT_NE(text.find("&quot;quoted&quot; &lt;&amp;&gt; tab&#9; line&#10; \xC3\xA9"), std::string::npos);

    Pelago2Manager manager;
    Pelago2XmlDeSerializer reader(&manager);
    int errors = 0;
    reader.SetErrorHandler([&errors](const Pelago2ErrorType&, const std::string&, bool&) { ++errors; });
    Tree root(reader.LoadFromMemory(text));
    ASSERT_TRUE(root);
    EXPECT_EQ(errors, 0);
    std::string again;
    ASSERT_TRUE(writer->WriteToString(again, root->GetFirstChild()->GetFirstChild()));
    writer->Release();
    EXPECT_TRUE(again == text) << "a read and written project changed";
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
