#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/registration/ObjectMetaOrder.h"
#include "object_model/registration/tests/MetaFixture.h"
#include "object_model/tests/RegistryDump.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

const std::filesystem::path kGoldenDump = std::filesystem::path(VYR_TESTDATA_DIR) / "testdata" / "registry.dump";
// Written next to the build on a mismatch, for a developer who changed the model on purpose.
const std::filesystem::path kNewDump = "registry.dump.new";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The first differing line, numbered from 1, with a few lines of context from both texts.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    const std::vector<std::string> a = Lines(expected);
    const std::vector<std::string> b = Lines(actual);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) {
        ++i;
    }
    std::ostringstream out;
    out << "first difference at line " << (i + 1) << "\n";
    for (std::size_t k = i; k < i + 5; ++k) {
        out << "  golden " << (k < a.size() ? a[k] : "<end>") << "\n";
        out << "  now    " << (k < b.size() ? b[k] : "<end>") << "\n";
    }
    return out.str();
}

using RegistryDumpTest = FullMetaFixture;

TEST_F(RegistryDumpTest, MatchesTheGoldenDumpByteForByte) {
    const std::string dump = WriteRegistryDump();
    const std::string golden = ReadFile(kGoldenDump);
    if (dump != golden) {
        std::ofstream(kNewDump, std::ios::binary) << dump;
        ADD_FAILURE() << "The registry no longer matches " << kGoldenDump << ".\n"
                      << FirstDifference(golden, dump) << "The new dump is in "
                      << std::filesystem::absolute(kNewDump)
                      << "; copy it over the golden file only when the change is intended.";
    }
}

TEST_F(RegistryDumpTest, DescribesEveryRegisteredClassAndKnowsEveryAttributeClass) {
    const std::string dump = WriteRegistryDump();
    const std::vector<TypeKey> keys = GetRegisteredTypeKeys();
    // The model's classes plus the framework's Pelago2Object.
    EXPECT_EQ(keys.size(), 248u);
    for (const TypeKey& key : keys) {
        const std::string line = "\nclass " + GetTypeName(key) + (IsInterfaceType(key) ? " interface\n" : "\n");
        EXPECT_NE(dump.find(line), std::string::npos) << GetTypeName(key);
    }
    for (const ObjectMetaEntry& entry : GetObjectMetaOrder()) {
        EXPECT_NE(dump.find("\nclass " + GetStoredTypeName(entry)), std::string::npos) << entry.className;
    }
    EXPECT_EQ(dump.find("UNKNOWN ATTRIBUTE CLASS"), std::string::npos);
    // Every class that objects are made of states its default values.
    for (const TypeKey& key : keys) {
        if (!IsInterfaceType(key) && GetTypeName(key) != "Pelago2Object") {
            EXPECT_NE(FindDefaultValueObject(key), nullptr) << GetTypeName(key);
        }
    }
}

TEST_F(RegistryDumpTest, NamesEveryEnumerationOnce) {
    std::istringstream in(WriteRegistryDump());
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("enum ", 0) == 0) {
            EXPECT_TRUE(names.insert(line).second) << line;
        }
    }
    EXPECT_GT(names.size(), 100u);
}

TEST_F(RegistryDumpTest, IsTheSameOnASecondStartUp) {
    const std::string first = WriteRegistryDump();
    ShutdownMeta();
    InitializeMeta();
    EXPECT_EQ(WriteRegistryDump(), first);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
