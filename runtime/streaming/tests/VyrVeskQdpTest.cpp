#include "runtime/streaming/VyrQzn2Toc.h"
#include "runtime/streaming/VyrVeskQdp.h"
#include "runtime/streaming/VyrVeskQdpMemory.h"

#include "runtime/base/VyrQzn2Layout.h"
#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/streaming/tests/QdpTestSupport.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/fs/VyrFsLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void putLe(std::vector<uint8_t>& out, size_t at, uint64_t value, uint32_t width) {
    for (uint32_t i = 0; i < width; ++i) {
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// A table of contents written field by field, so that tests can also make damaged ones. The image is
// `total` bytes; content bytes are left zero.
std::vector<uint8_t> handMade(const std::vector<uint32_t>& ids, const std::vector<uint64_t>& offsets,
                              uint32_t id_width, uint32_t offset_width, uint16_t alignment, size_t total,
                              uint16_t key = 0) {
    std::vector<uint8_t> image(total, 0);
    std::memcpy(image.data(), "QZN2", 4);
    image[4] = 2;
    image[5] = static_cast<uint8_t>(offset_width);
    image[6] = static_cast<uint8_t>(id_width);
    putLe(image, 8, ids.size(), 4);
    putLe(image, 12, alignment, 2);
    putLe(image, 14, key, 2);
    for (size_t i = 0; i < ids.size(); ++i) {
        putLe(image, 16 + i * id_width, ids[i], id_width);
    }
    for (size_t i = 0; i < offsets.size(); ++i) {
        putLe(image, 16 + ids.size() * id_width + i * offset_width, offsets[i], offset_width);
    }
    return image;
}

// The bank of the worked example: ids 3 and 7, 2-byte ids, 4-byte offsets, alignment 32, offsets 40,
// 100, 300.
std::vector<uint8_t> twoContentBank() { return handMade({3, 7}, {40, 100, 300}, 2, 4, 32, 300, 0xBEEF); }

using qdptest::LiveAllocations;

class QdpTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        qdptest::RegisterCountingAllocator();
    }
    void TearDown() override {
        EXPECT_EQ(LiveAllocations().load(), 0) << "every handle frees what it allocated";
        CapturingTest::TearDown();
    }
};

TEST(Qzn2Toc, ContentsOfTheWorkedExample) {
    const auto image = twoContentBank();
    const VyrQzn2Toc toc{image.data(), image.size()};
    EXPECT_EQ(vyrQzn2Toc_GetHeaderSize(&toc), 16 + 2 * 2 + 3 * 4);
    EXPECT_EQ(vyrQzn2Toc_Check(&toc, image.size()), 1);
    struct Want {
        int32_t id;
        uint64_t start;
        uint32_t size;
    };
    for (const Want& w : {Want{3, 64, 36}, Want{7, 128, 172}}) {
        const int32_t index = vyrQzn2Toc_FindIndex(&toc, w.id);
        ASSERT_GE(index, 0);
        uint64_t start = 0;
        uint32_t size = 0;
        ASSERT_EQ(vyrQzn2Toc_GetContent(&toc, static_cast<uint32_t>(index), image.size(), &start, &size), 1);
        EXPECT_EQ(start, w.start);
        EXPECT_EQ(size, w.size);
    }
    for (const int32_t missing : {5, 0, 2, 8, -3, 0x7FFFFFFF}) {
        EXPECT_EQ(vyrQzn2Toc_FindIndex(&toc, missing), -1) << missing;
    }
    EXPECT_EQ(vyrQzn2Toc_GetKeyModifier(&toc), 0xBEEF);
}

TEST(Qzn2Toc, HeaderSizeOfEveryWidthIsComputedIn64Bits) {
    struct Case {
        uint32_t count, idWidth, offsetWidth;
        int64_t size;
    };
    const Case cases[] = {
        {3, 4, 8, 3 * 4 + 4 * 8 + 16},
        {0, 2, 2, 18},
        {0xFFFFFFFF, 4, 8, int64_t{0xFFFFFFFF} * 4 + int64_t{0x100000000} * 8 + 16},
        {5, 3, 4, -1},
        {5, 2, 1, -1},
        {5, 4, 16, -1},
    };
    for (const Case& c : cases) {
        auto image = handMade({}, {}, c.idWidth, c.offsetWidth, 1, 32);
        putLe(image, 8, c.count, 4);
        const VyrQzn2Toc toc{image.data(), image.size()};
        EXPECT_EQ(vyrQzn2Toc_GetHeaderSize(&toc), c.size) << c.count << " " << c.idWidth << " " << c.offsetWidth;
    }
}

TEST(Qzn2Toc, DamagedTablesGiveOutNoContentOutsideTheImage) {
    struct Case {
        const char* what;
        std::vector<uint8_t> image;
        int32_t badContent;  // a content whose look-up must fail, -1 when the header itself is refused
    };
    auto count_beyond = twoContentBank();
    putLe(count_beyond, 8, 0x40000000, 4);  // the id and offset tables would run far past the image
    auto short_image = twoContentBank();
    short_image.resize(12);
    auto bad_magic = twoContentBank();
    bad_magic[0] = 'X';
    const Case cases[] = {
        {"count beyond the image", count_beyond, -1},
        {"fewer than 16 bytes", short_image, -1},
        {"wrong magic", bad_magic, -1},
        {"offset width 3", handMade({3, 7}, {40, 100, 300}, 2, 3, 32, 300), -1},
        {"end beyond the image", handMade({3, 7}, {40, 100, 301}, 2, 4, 32, 300), 1},
        {"descending offsets", handMade({3, 7}, {40, 100, 90}, 2, 4, 32, 300), 1},
        {"start rounded past its end", handMade({3, 7}, {40, 100, 120}, 2, 4, 32, 300), 1},
        {"rounding past 64 bits", handMade({3}, {0xFFFFFFFFFFFFFFF0ull, 0xFFFFFFFFFFFFFFFFull}, 4, 8, 32, 64), 0},
        {"size beyond 32 bits", handMade({3}, {40, 0x100000040ull}, 4, 8, 32, 64), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VyrQzn2Toc toc{c.image.data(), c.image.size()};
        EXPECT_EQ(vyrQzn2Toc_Check(&toc, c.image.size()), 0);
        if (c.badContent >= 0) {
            uint64_t start = 7;
            uint32_t size = 9;
            EXPECT_EQ(vyrQzn2Toc_GetContent(&toc, static_cast<uint32_t>(c.badContent), c.image.size(), &start, &size), 0);
            EXPECT_EQ(start, 7u);
            EXPECT_EQ(size, 9u);
        } else {
            EXPECT_EQ(vyrQzn2Toc_FindIndex(&toc, 3), -1);
            EXPECT_EQ(vyrQzn2Toc_GetId(&toc, 0), -1);
        }
    }
    const auto unsorted = handMade({7, 3}, {40, 100, 300}, 2, 4, 32, 300);
    const VyrQzn2Toc toc{unsorted.data(), unsorted.size()};
    EXPECT_EQ(vyrQzn2Toc_Check(&toc, unsorted.size()), 0) << "ids out of order";
}

TEST_F(QdpTest, MemoryHandleReadsTheWorkedExample) {
    const auto image = twoContentBank();
    uint8_t area[kVyrVeskQdpMemoryHandleSize];
    VyrVeskQdpHn qdp = vyrVeskQdpMemory_CreateChecked(image.data(), static_cast<int64_t>(image.size()), area, sizeof area);
    ASSERT_NE(qdp, nullptr);
    EXPECT_EQ(qdp->vtbl->GetKind(qdp), VYRVESKQDP_KIND_MEMORY);
    EXPECT_EQ(qdp->vtbl->GetStatus(qdp), VYRVESKQDP_STATUS_COMPLETE);
    EXPECT_EQ(qdp->vtbl->GetNumContents(qdp), 2);
    EXPECT_EQ(qdp->vtbl->GetKeyModifier(qdp), 0xBEEF);
    EXPECT_EQ(qdp->vtbl->GetBinder, nullptr);
    EXPECT_EQ(qdp->vtbl->GetStreamInfo, nullptr);
    const void* address = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(qdp->vtbl->GetContentById(qdp, 7, &address, &size), 1);
    EXPECT_EQ(address, image.data() + 128);
    EXPECT_EQ(size, 172u);
    EXPECT_EQ(qdp->vtbl->GetContentById(qdp, 5, &address, &size), 0);
    EXPECT_EQ(qdp->vtbl->GetIdByIndex(qdp, 0), 3);
    EXPECT_EQ(qdp->vtbl->GetIdByIndex(qdp, 1), 7);
    EXPECT_TRUE(ErrorCapture::Take().empty());
    EXPECT_EQ(qdp->vtbl->GetIdByIndex(qdp, 2), -1);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2023021503:Specified index is out of range."});
    vyrVeskQdp_Destroy(qdp);
}

TEST_F(QdpTest, MemoryHandleFindsEveryContentTheWriterPacked) {
    const auto image = qdptest::Bank({{9, 70}, {2, 32}, {5, 1}, {40000, 3}}, 0x1234);
    for (const char* magic : {"QZN2", "VYRP"}) {
        auto copy = image;
        std::memcpy(copy.data(), magic, 4);
        VyrVeskQdpHn qdp = vyrVeskQdpMemory_CreateChecked(copy.data(), static_cast<int64_t>(copy.size()), nullptr, 0);
        ASSERT_NE(qdp, nullptr) << magic;
        EXPECT_EQ(qdp->vtbl->GetKeyModifier(qdp), 0x1234);
        for (const auto& [id, length] : std::vector<std::pair<int32_t, uint32_t>>{{2, 32}, {5, 1}, {9, 70}, {40000, 3}}) {
            const void* address = nullptr;
            uint32_t size = 0;
            ASSERT_EQ(qdp->vtbl->GetContentById(qdp, id, &address, &size), 1) << id;
            EXPECT_EQ(size, length);
            EXPECT_EQ((static_cast<const uint8_t*>(address) - copy.data()) % 32, 0);
            EXPECT_EQ(std::vector<uint8_t>(static_cast<const uint8_t*>(address), static_cast<const uint8_t*>(address) + size),
                      std::vector<uint8_t>(size, static_cast<uint8_t>(id)));
        }
        vyrVeskQdp_Destroy(qdp);
    }
}

TEST_F(QdpTest, MemoryHandleCreationRefusals) {
    const auto image = twoContentBank();
    uint8_t area[64];
    struct Case {
        const char* what;
        const void* image;
        int64_t size;
        void* area;
        int32_t areaSize;
        const char* message;
    };
    const auto damaged = handMade({3, 7}, {40, 100, 301}, 2, 4, 32, 300);
    const Case cases[] = {
        {"null image", nullptr, 300, area, 60, "E2016020201:Invalid parameter."},
        {"empty image", image.data(), 0, area, 60, "E2016020201:Invalid parameter."},
        {"not QZN2", "RIFF0000WAVEfmt ", 16, area, 60, "E20160113020:Illegal QDP file."},
        {"contents outside", damaged.data(), 300, area, 60, "E20160113020:Illegal QDP file."},
        {"59-byte area", image.data(), 300, area, 59, "E2011042205:Invalid parameter."},
        {"size without area", image.data(), 300, nullptr, 60, "E2011042206:Invalid parameter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(vyrVeskQdpMemory_CreateChecked(c.image, c.size, c.area, c.areaSize), nullptr);
        EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{c.message});
    }
    // Allocated by the handle itself and freed with it (the fixture checks the count).
    VyrVeskQdpHn qdp = vyrVeskQdpMemory_Create(image.data(), 300, nullptr, 0);
    ASSERT_NE(qdp, nullptr);
    EXPECT_EQ(LiveAllocations().load(), 1);
    vyrVeskQdp_Destroy(qdp);
}

TEST_F(QdpTest, MemoryFilePathGivesAMemoryHandle) {
    const auto image = twoContentBank();
    char path[64];
    ASSERT_EQ(vyrFs_MakeMemoryFilePath(reinterpret_cast<uintptr_t>(image.data()), static_cast<int64_t>(image.size()),
                                       path, sizeof path),
              0);
    VyrVeskQdpHn qdp = vyrVeskQdp_CreateFromFile(nullptr, path, nullptr, 0);
    ASSERT_NE(qdp, nullptr);
    EXPECT_EQ(qdp->vtbl->GetKind(qdp), VYRVESKQDP_KIND_MEMORY);
    EXPECT_EQ(qdp->vtbl->GetIdByIndex(qdp, 1), 7);
    vyrVeskQdp_Destroy(qdp);
}

}  // namespace
