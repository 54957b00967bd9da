#include "build/pack/Qzn2HeaderInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vyr::pack::format::AssembleArchive;
using vyr::pack::format::FileInfo;
using vyr::pack::format::GetFormatErrors;
using vyr::pack::format::HeaderInfo;
using vyr::pack::format::MakeHeaderInfo;

uint64_t le(const std::vector<uint8_t>& bytes, size_t at, uint32_t width) {
    uint64_t value = 0;
    for (uint32_t i = 0; i < width; ++i) {
        value |= uint64_t{bytes.at(at + i)} << (8 * i);
    }
    return value;
}

// The offset table of a header with the given widths.
std::vector<uint64_t> offsets(const HeaderInfo& header, uint32_t id_width, uint32_t offset_width) {
    const auto count = static_cast<uint32_t>(le(header.bytes, 8, 4));
    std::vector<uint64_t> out;
    for (uint32_t i = 0; i <= count; ++i) {
        out.push_back(le(header.bytes, 16 + count * id_width + i * offset_width, offset_width));
    }
    return out;
}

TEST(Qzn2HeaderInfo, WorkedExampleBytes) {
    const FileInfo files[] = {{1, "one.bin", 50}, {0, "zero.bin", 100}};
    const auto header = MakeHeaderInfo(files, 2, 32, 1, 1, 0);
    ASSERT_NE(header, nullptr);
    const std::vector<uint8_t> expected = {'Q', 'Z', 'N', '2', 2, 4, 4, 0, 2, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0, 0,
                                           1,   0,   0,   0,   0x24, 0, 0, 0, 0xA4, 0, 0, 0, 0xF2, 0, 0, 0};
    EXPECT_EQ(header->bytes, expected);
    ASSERT_EQ(header->files.size(), 2u);
    EXPECT_EQ(header->files[0].path, "zero.bin");
    EXPECT_EQ(header->files[0].size, 100u);
    EXPECT_EQ(header->files[1].path, "one.bin");
    EXPECT_EQ(header->alignment, 32u);
    EXPECT_TRUE(GetFormatErrors().empty());

    std::vector<uint8_t> archive;
    ASSERT_TRUE(AssembleArchive(*header, {std::vector<uint8_t>(100, 0xAA), std::vector<uint8_t>(50, 0xBB)}, archive));
    ASSERT_EQ(archive.size(), 242u);
    for (size_t i = 36; i < 242; ++i) {
        const uint8_t want = i < 64 ? 0 : i < 164 ? 0xAA : i < 192 ? 0 : 0xBB;
        ASSERT_EQ(archive[i], want) << "byte " << i;
    }
}

TEST(Qzn2HeaderInfo, LayoutsOfWidthsAlignmentsAndOrder) {
    struct Case {
        const char* what;
        std::vector<FileInfo> files;
        uint16_t alignment;
        int32_t idCode;
        int32_t offsetCode;
        std::vector<uint32_t> ids;
        std::vector<uint64_t> offsets;
    };
    const Case cases[] = {
        {"one empty content", {{4, "a", 0}}, 32, 1, 1, {4}, {28, 32}},
        {"alignment 1 packs without gaps", {{0, "a", 5}, {1, "b", 7}, {2, "c", 1}}, 1, 1, 1, {0, 1, 2}, {44, 49, 56, 57}},
        {"ids sorted", {{9, "nine", 1}, {2, "two", 2}, {5, "five", 3}}, 4, 0, 1, {2, 5, 9}, {38, 42, 47, 49}},
        {"alignment 3 rounds plainly", {{1, "a", 4}, {2, "b", 4}}, 3, 0, 0, {1, 2}, {26, 31, 37}},
        {"8-byte offsets", {{7, "a", 10}}, 16, 1, 2, {7}, {36, 58}},
        {"2-byte ids, 2-byte offsets", {{0x7FFF, "a", 3}}, 2, 0, 0, {0x7FFF}, {22, 25}},
        {"id 32768 with 4-byte ids", {{32768, "a", 1}}, 32, 1, 1, {32768}, {28, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto header =
            MakeHeaderInfo(c.files.data(), static_cast<int32_t>(c.files.size()), c.alignment, c.idCode, c.offsetCode, 0x1234);
        ASSERT_NE(header, nullptr);
        const uint32_t id_width = c.idCode == 0 ? 2 : 4;
        const uint32_t offset_width = c.offsetCode == 0 ? 2 : c.offsetCode == 1 ? 4 : 8;
        EXPECT_EQ(header->bytes.size(), 16 + c.files.size() * id_width + (c.files.size() + 1) * offset_width);
        EXPECT_EQ(header->bytes[5], offset_width);
        EXPECT_EQ(header->bytes[6], id_width);
        EXPECT_EQ(le(header->bytes, 12, 2), c.alignment);
        EXPECT_EQ(le(header->bytes, 14, 2), 0x1234u);
        for (size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(le(header->bytes, 16 + i * id_width, id_width), c.ids[i]);
            EXPECT_EQ(header->files[i].size,
                      std::find_if(c.files.begin(), c.files.end(), [&](const FileInfo& f) {
                          return static_cast<uint32_t>(f.id) == c.ids[i];
                      })->size);
        }
        EXPECT_EQ(offsets(*header, id_width, offset_width), c.offsets);
    }
}

TEST(Qzn2HeaderInfo, RefusedListsGiveTheirMessagesInCheckOrder) {
    const std::string long_path(260, 'p');
    const std::string longest_path(259, 'p');
    struct Case {
        const char* what;
        std::vector<FileInfo> files;
        bool nullFiles;
        int32_t count;  // -1: the list's size
        uint16_t alignment;
        int32_t idCode;
        int32_t offsetCode;
        std::vector<std::string> messages;
    };
    const std::vector<FileInfo> one = {{1, "a", 1}};
    const Case cases[] = {
        {"null list", {}, true, 1, 32, 1, 1, {"QZN2Error : FileInfo is Null."}},
        {"negative count", one, false, -3, 32, 1, 1, {"QZN2Error : Can't cast int32_t to uint32_t"}},
        {"no contents", one, false, 0, 32, 1, 1, {"QZN2Error : not contents"}},
        {"alignment 0 before bad codes", one, false, -1, 0, 7, 7, {"QZN2Error : alignment is 0"}},
        {"offset code before id code", one, false, -1, 32, 7, 3, {"QZN2Error : offset is 0"}},
        {"id code", one, false, -1, 32, 2, 1, {"QZN2Error : is is 0"}},
        {"duplicate", {{3, "a", 1}, {7, "b", 1}, {7, "c", 1}}, false, -1, 32, 1, 1,
         {"QZN2Error : duplicate ID7", "QZN2Error : Include Invalid ID Contents"}},
        {"negative duplicate", {{-2, "a", 1}, {-2, "b", 1}}, false, -1, 32, 1, 1,
         {"QZN2Error : duplicate ID-2", "QZN2Error : Include Invalid ID Contents"}},
        {"id beyond 2-byte ids", {{32768, "a", 1}}, false, -1, 32, 0, 1,
         {"QZN2Error : out range ID", "QZN2Error : Include Invalid ID Contents"}},
        {"negative id", {{-1, "a", 1}}, false, -1, 32, 1, 1,
         {"QZN2Error : out range ID", "QZN2Error : Include Invalid ID Contents"}},
        {"null path", {{1, "a", 1}, {2, nullptr, 1}}, false, -1, 32, 1, 1, {"QZN2Error : Include Invalid Path Contents"}},
        {"260-byte path", {{1, long_path.c_str(), 1}, {2, long_path.c_str(), 1}}, false, -1, 32, 1, 1,
         {"invalid path -> " + long_path, "QZN2Error : Include Invalid Path Contents"}},
        {"2-byte offsets overflow", {{1, "a", 60000}, {2, "b", 6000}}, false, -1, 32, 1, 0, {}},
        {"content larger than 4-byte offsets", {{1, "a", 0xFFFFFFF0ull}}, false, -1, 32, 1, 1, {}},
        {"8-byte offsets overflow", {{1, "a", UINT64_MAX - 40}, {2, "b", 1}}, false, -1, 32, 1, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t count = c.count == -1 ? static_cast<int32_t>(c.files.size()) : c.count;
        const auto header =
            MakeHeaderInfo(c.nullFiles ? nullptr : c.files.data(), count, c.alignment, c.idCode, c.offsetCode, 0);
        EXPECT_EQ(header, nullptr);
        EXPECT_EQ(GetFormatErrors(), c.messages);
    }
    const FileInfo ok[] = {{1, longest_path.c_str(), 1}};
    EXPECT_NE(MakeHeaderInfo(ok, 1, 32, 1, 1, 0), nullptr);
    EXPECT_TRUE(GetFormatErrors().empty()) << "each call starts with an empty list";
}

TEST(Qzn2HeaderInfo, AssemblyRefusesContentsThatDoNotMatchTheHeader) {
    const FileInfo files[] = {{1, "a", 3}, {2, "b", 2}};
    const auto header = MakeHeaderInfo(files, 2, 8, 1, 1, 0);
    ASSERT_NE(header, nullptr);
    std::vector<uint8_t> archive;
    EXPECT_FALSE(AssembleArchive(*header, {{1, 2, 3}}, archive));
    EXPECT_FALSE(AssembleArchive(*header, {{1, 2, 3}, {4}}, archive));
    ASSERT_TRUE(AssembleArchive(*header, {{1, 2, 3}, {4, 5}}, archive));
    EXPECT_EQ(archive.size(), 50u);
    EXPECT_EQ(archive[40], 1);
    EXPECT_EQ(archive[48], 4);
}

}  // namespace
