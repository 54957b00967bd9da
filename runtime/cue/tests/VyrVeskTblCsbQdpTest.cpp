#include "runtime/cue/VyrVeskTblCsb.h"

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/config/VyrVeskExWaveDataUse.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/cue/tests/QskFixture.h"
#include "runtime/streaming/VyrVeskQdpMemory.h"
#include "runtime/streaming/tests/QdpTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// A low-level player stand-in that reads one bank and stops by itself after a number of status checks.
struct VyrVeskPlayerObj {
    const void* data;
    int32_t checksLeft;
};

namespace {

std::vector<VyrVeskPlayerObj*> g_players;

const VyrVeskExPlayerAccess kFakes = {
    [](void* request, VyrVeskPlayerPoolFunc func) {
        for (VyrVeskPlayerObj* p : g_players) {
            func(request, p);
        }
    },
    [](VyrVeskPlayerHn p) -> uint16_t {
        return p->checksLeft-- > 0 ? VYRVESKPLAYER_STATUS_PLAYING : VYRVESKPLAYER_STATUS_STOP;
    },
    [](VyrVeskPlayerHn p) { return p->data; },
    [](VyrVeskPlayerHn) { return -1; },
    [](VyrVeskPlayerHn, const void*[2], uint64_t[2]) { return 0; },
    [](VyrVeskPlayerHn, int32_t, int32_t) {},
    [](VyrVeskPlayerHn, int32_t) {},
    [](VyrVeskPlayerHn) {},
    [](VyrVeskPlayerHn, VyrVeskPlayerDiagnostics*) {},
};

using qdptest::Bank;
using qdptest::LiveAllocations;

std::vector<uint8_t> headerOf(const std::vector<uint8_t>& archive, uint32_t count) {
    return std::vector<uint8_t>(archive.begin(), archive.begin() + 16 + count * 4 + (count + 1) * 4);
}

// A 1.30 cue sheet with two stream banks "amb" and "bgm" (whose headers it carries) and an in-memory bank.
std::vector<uint8_t> twoStreamSheet(const std::vector<uint8_t>& amb, const std::vector<uint8_t>& bgm,
                                    const std::vector<uint8_t>& memory) {
    QskBuilder q(0x01300000);
    TableBuilder banks("StreamQdpHash", {{"Name", kStr}, {"Hash", kData}});
    banks.Str(0, 0, "amb").Str(1, 0, "bgm");
    q.Table(VYRVESKQSK_STREAM_QDP_HASH, banks.Bytes());
    TableBuilder headers("StreamQdpQzn2Header", {{"Header", kData}});
    headers.Data(0, 0, headerOf(amb, 2)).Data(1, 0, headerOf(bgm, 1));
    q.Table(VYRVESKQSK_STREAM_QDP_QZN2_HEADER, headers.Bytes());
    q.Table(VYRVESKQSK_STREAM_QDP_TOC_WORK_V61, std::vector<uint8_t>(2 * 2048 + 2 * 8 + 2 * 8));
    q.Table(VYRVESKQSK_QDP_FILE, memory);
    return q.Bytes();
}

// The file system without threads, the registered allocator counting, the fake players.
class CsbQdp : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        qdptest::RegisterCountingAllocator();
        vyrVeskEx_SetPlayerAccess(&kFakes);
        fs_ = std::make_unique<qdptest::SingleThreadFs>();
    }
    void TearDown() override {
        g_players.clear();
        vyrVeskEx_SetPlayerAccess(nullptr);
        fs_.reset();
        EXPECT_EQ(LiveAllocations().load(), 0) << "every name copy was freed";
        CapturingTest::TearDown();
    }
    static char* copyName(const char* name) {
        auto* copy = static_cast<char*>(vyrVesk_Malloc(std::strlen(name) + 1));
        std::strcpy(copy, name);
        return copy;
    }

    std::unique_ptr<qdptest::SingleThreadFs> fs_;
};

TEST_F(CsbQdp, SlotsOfANewerCueSheetHaveTheirOwnNamesAndAreas) {
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(twoStreamSheet(Bank({{1, 10}, {2, 20}}), Bank({{5, 30}}), Bank({{9, 4}}))), 1);
    VyrVeskTblCsb* csb = qsk.csb;
    EXPECT_EQ(csb->GetNumStreamQdps(), 2);
    EXPECT_EQ(static_cast<uint8_t*>(csb->GetTocArea(1)) - static_cast<uint8_t*>(csb->GetTocArea(0)), 2048);
    EXPECT_EQ(csb->FindStreamQdpByName("amb"), 0);
    EXPECT_EQ(csb->FindStreamQdpByName("bgm"), 1);
    EXPECT_EQ(csb->FindStreamQdpByName("cue"), 0xFFFF);
    EXPECT_STREQ(csb->GetStreamQdpName(1), "bgm");
    EXPECT_EQ(csb->HasStreamWork(), 1);
    EXPECT_NE(csb->GetQdpHandle(0, 0), nullptr) << "the in-memory bank";
    EXPECT_EQ(csb->GetQdpHandle(1, 0), nullptr);
    EXPECT_EQ(csb->GetQdpHandle(1, 0xFFFF), nullptr);
    EXPECT_FALSE(csb->IsStreamQdpAttached(0));
    EXPECT_FALSE(csb->IsStreamQdpAttached(7));
    csb->ReleaseQdps();
    EXPECT_EQ(csb->GetQdpHandle(0, 0), nullptr);
}

TEST_F(CsbQdp, AnOlderCueSheetHasOneSlotNamedAfterItself) {
    QskBuilder q(0x01200000);
    q.Table(VYRVESKQSK_STREAM_QDP_TOC_WORK_V61, std::vector<uint8_t>(2048));
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(q.Bytes()), 1);
    EXPECT_EQ(qsk.csb->GetNumStreamQdps(), 1);
    for (const char* name : {"anything", "", "Sheet"}) {
        EXPECT_EQ(qsk.csb->FindStreamQdpByName(name), 0) << name;
    }
    EXPECT_STREQ(qsk.csb->GetStreamQdpName(0), "Sheet");

    LoadedQsk none;
    ASSERT_EQ(none.Load(QskBuilder(0x01200000).Bytes()), 1);
    EXPECT_EQ(none.csb->FindStreamQdpByName("x"), 0xFFFF);
    EXPECT_EQ(none.csb->HasStreamWork(), 0);
    EXPECT_EQ(none.csb->AttachStreamQdp(nullptr, "x.qdp", 0, nullptr, 0, nullptr), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{
                                        "E2010030401:[cuesheet:Sheet] An QSK file corresponding to the stream "
                                        "playback is not yet loaded."});
}

TEST_F(CsbQdp, NotLoadedCueSheetHasNoStreamWork) {
    std::vector<uint8_t> work(static_cast<size_t>(VyrVeskTblCsb::GetWorkSize()));
    VyrVeskTblCsb* csb = VyrVeskTblCsb::Create(work.data(), static_cast<int32_t>(work.size()));
    ASSERT_NE(csb, nullptr);
    EXPECT_EQ(csb->HasStreamWork(), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2010031902:[cuesheet:] An QSK file is not yet loaded."});
}

TEST_F(CsbQdp, AttachedBankReadsItsSlotsHeaderAndDetachReleasesIt) {
    const auto bgm = Bank({{5, 30}});
    const auto path = fs_->Write("bgm.qdp", bgm);
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(twoStreamSheet(Bank({{1, 10}, {2, 20}}), bgm, Bank({{9, 4}}))), 1);
    VyrVeskTblCsb* csb = qsk.csb;
    std::vector<uint8_t> binder_work(static_cast<size_t>(vyrVeskQdp_CalculateBinderWorkSize()));
    ASSERT_EQ(csb->AttachStreamQdp(nullptr, path.c_str(), 1, binder_work.data(),
                                   static_cast<int32_t>(binder_work.size()), copyName("bgm")),
              1);
    EXPECT_TRUE(csb->IsStreamQdpAttached(1));
    EXPECT_FALSE(csb->IsStreamQdpAttached(0));
    VyrVeskQdpHn qdp = csb->GetStreamQdpHandle(1);
    ASSERT_NE(qdp, nullptr);
    EXPECT_EQ(static_cast<void*>(qdp), csb->GetTocArea(1)) << "the handle lives in its slot's area";
    int64_t offset = 0;
    int32_t size = 0;
    ASSERT_EQ(vyrVeskQdp_GetStreamInfo(qdp, 5, &offset, &size), 1);
    EXPECT_EQ(size, 30);
    EXPECT_EQ(bgm[static_cast<size_t>(offset)], 5);
    EXPECT_EQ(LiveAllocations().load(), 1);

    // A voice still reads from the bank for a while: the detach waits for it.
    VyrVeskPlayerObj voice{qdp, 3};
    g_players.push_back(&voice);
    csb->DetachStreamQdp(1);
    EXPECT_LT(voice.checksLeft, 0);
    EXPECT_FALSE(csb->IsStreamQdpAttached(1));
    EXPECT_EQ(LiveAllocations().load(), 0) << "the name copy is freed";
    csb->ReleaseQdps();
}

TEST_F(CsbQdp, ABankSetFromOutsideStaysWithItsOwner) {
    const auto image = Bank({{3, 8}});
    uint8_t area[64];
    VyrVeskQdpHn outside = vyrVeskQdpMemory_CreateChecked(image.data(), static_cast<int64_t>(image.size()), area, 64);
    ASSERT_NE(outside, nullptr);
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(twoStreamSheet(Bank({{1, 10}, {2, 20}}), Bank({{5, 30}}), Bank({{9, 4}}))), 1);
    ASSERT_EQ(qsk.csb->SetStreamQdpHandle(outside), 1);
    EXPECT_EQ(qsk.csb->SetStreamQdpHandle(outside), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2011091600:[cuesheet:Sheet] The Stream Qdp handle is already set."});
    qsk.csb->DetachStreamQdp(0);
    EXPECT_EQ(qsk.csb->GetStreamQdpHandle(0), nullptr);
    EXPECT_EQ(vyrVeskQdp_GetIdByIndex(outside, 0), 3) << "the outside bank is alive";
    ASSERT_EQ(qsk.csb->SetStreamQdpHandle(outside), 1) << "the slot is free again";
    qsk.csb->ReleaseQdps();
    EXPECT_EQ(vyrVeskQdp_GetIdByIndex(outside, 0), 3);
    vyrVeskQdp_Destroy(outside);
}

TEST_F(CsbQdp, ReleasingTheCueSheetWaitsForTheVoicesOfItsInMemoryBank) {
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(twoStreamSheet(Bank({{1, 10}, {2, 20}}), Bank({{5, 30}}), Bank({{9, 4}}))), 1);
    VyrVeskPlayerObj voice{qsk.csb->GetQdpHandle(0, 0), 5};
    g_players.push_back(&voice);
    qsk.csb->ReleaseQdps();
    EXPECT_LT(voice.checksLeft, 0) << "released only once the voice had stopped";
    EXPECT_EQ(qsk.csb->GetQdpHandle(0, 0), nullptr);
}

}  // namespace
