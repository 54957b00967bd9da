#include "object_framework/values/VyrUuid.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "object_framework/values/PlatformUuid.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;

namespace {

vyr_uuid FromBytes(std::initializer_list<uint8_t> bytes) {
    vyr_uuid id;
    std::memcpy(&id, std::data(bytes), 16);
    return id;
}

TEST(VyrUuid, TextWritesRecordNumbersMostSignificantFirst) {
    vyr_uuid id;
    id.data1 = 0x00112233;
    id.data2 = 0x4455;
    id.data3 = 0x6677;
    const uint8_t tail[8] = {0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    std::memcpy(id.data4, tail, 8);
    EXPECT_EQ(id.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    // The record keeps the numbers little-endian in memory.
    const auto* raw = reinterpret_cast<const uint8_t*>(&id);
    EXPECT_EQ(raw[0], 0x33);
    EXPECT_EQ(raw[3], 0x00);
    EXPECT_EQ(raw[4], 0x55);
    EXPECT_EQ(raw[6], 0x77);
    EXPECT_EQ(raw[8], 0x88);

    vyr_uuid back;
    EXPECT_EQ(back.FromString("00112233-4455-6677-8899-AABBCCDDEEFF"), kPlatformUuidOk);
    EXPECT_EQ(back, id);
}

TEST(VyrUuid, CreatedIdsAreDistinctVersion4AndRoundTrip) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        vyr_uuid id;
        id.Create();
        EXPECT_FALSE(id.IsNil());
        const std::string text = id.ToString();
        ASSERT_EQ(text.size(), 36u);
        for (size_t k = 0; k < text.size(); ++k) {
            const char c = text[k];
            if (k == 8 || k == 13 || k == 18 || k == 23) {
                EXPECT_EQ(c, '-');
            } else {
                EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << text;
            }
        }
        EXPECT_EQ(text[14], '4') << "random ids carry version 4 in the third group";
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << "and the RFC 4122 variant";
        EXPECT_TRUE(seen.insert(text).second);
        vyr_uuid back;
        ASSERT_EQ(back.FromString(text), kPlatformUuidOk);
        EXPECT_EQ(std::memcmp(&back, &id, 16), 0);
    }
}

std::string Drawn() {
    vyr_uuid id;
    id.Create();
    return id.ToString();
}

// Ids drawn in threads and in a forked child never repeat the ones drawn
// elsewhere: each thread's generator is seeded on its own, and a child reseeds.
TEST(VyrUuid, ThreadsAndForkedChildrenDrawDifferentIds) {
    Drawn();  // this thread's generator is seeded before the fork
    std::vector<std::string> perThread(8);
    std::vector<std::thread> threads;
    for (auto& text : perThread)
        threads.emplace_back([&text] { text = Drawn(); });
    for (auto& t : threads)
        t.join();
    std::set<std::string> seen(perThread.begin(), perThread.end());
    EXPECT_EQ(seen.size(), perThread.size());

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string text = Drawn();
        const ssize_t written = ::write(pipeFds[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    char buffer[36] = {};
    ASSERT_EQ(::read(pipeFds[0], buffer, sizeof buffer), 36);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const std::string child(buffer, 36);
    EXPECT_EQ(child[14], '4');
    EXPECT_TRUE(child[19] == '8' || child[19] == '9' || child[19] == 'a' || child[19] == 'b') << child;
    EXPECT_NE(child, Drawn()) << "the child repeated the parent's next id";
}

TEST(VyrUuid, NilAndCopy) {
    vyr_uuid id;
    id.Create();
    vyr_uuid copy;
    vyr_uuid::Copy(copy, id);
    EXPECT_EQ(copy, id);
    copy.CreateNil();
    EXPECT_TRUE(copy.IsNil());
    EXPECT_EQ(copy.ToString(), "00000000-0000-0000-0000-000000000000");
    copy.data4[7] = 1;
    EXPECT_FALSE(copy.IsNil());
}

TEST(VyrUuid, RejectedTextsLeaveTheIdUnchanged) {
    vyr_uuid id;
    id.Create();
    const vyr_uuid before = id;
    for (const char* text :
         {"", "{00112233-4455-6677-8899-aabbccddeeff}", "00112233-4455-6677-8899-aabbccddeef",
          "00112233-4455-6677-8899-aabbccddeeffa", "0011223g-4455-6677-8899-aabbccddeeff",
          "00112233_4455-6677-8899-aabbccddeeff"}) {
        EXPECT_EQ(id.FromString(text), kPlatformUuidInvalidString) << text;
        EXPECT_EQ(id, before) << text;
    }
    uint8_t record[16] = {7};
    EXPECT_EQ(PlatformUuidFromString(nullptr, record), kPlatformUuidInvalidString);
    EXPECT_EQ(record[0], 7);
}

TEST(VyrUuid, CompareOrdersByNumbersThenBytes) {
    // data1 0x00000001 < 0x00000100 although the first memory byte says otherwise.
    const vyr_uuid small = FromBytes({0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const vyr_uuid large = FromBytes({0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(vyr_uuid::Compare(small, large), -1);
    EXPECT_EQ(vyr_uuid::Compare(large, small), 1);
    EXPECT_EQ(vyr_uuid::Compare(small, small), 0);
    const vyr_uuid highData2 = FromBytes({0, 0, 0, 0, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const vyr_uuid lowData2 = FromBytes({0, 0, 0, 0, 0xFF, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(vyr_uuid::Compare(highData2, lowData2), 1);
    const vyr_uuid tailLow = FromBytes({0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0xFF, 0, 0, 0, 0, 0, 0});
    const vyr_uuid tailHigh = FromBytes({0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x00, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(vyr_uuid::Compare(tailLow, tailHigh), -1);
    // Unsigned: 0x80 sorts above 0x7F.
    const vyr_uuid high = FromBytes({0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const vyr_uuid low = FromBytes({0, 0, 0, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(vyr_uuid::Compare(high, low), 1);
}

TEST(VyrUuid, SwapByteOrderReversesTheNumbersAndIsItsOwnInverse) {
    const vyr_uuid id = FromBytes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    vyr_uuid swapped;
    vyr_uuid::SwapByteOrder(id, swapped);
    const uint8_t expected[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(std::memcmp(&swapped, expected, 16), 0);
    vyr_uuid again = swapped;
    vyr_uuid::SwapByteOrder(again, again);  // in place
    EXPECT_EQ(again, id);
    // The swapped record printed reads the record's bytes in memory order.
    EXPECT_EQ(swapped.ToString(), "00010203-0405-0607-0809-0a0b0c0d0e0f");
}

}  // namespace
