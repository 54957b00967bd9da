// Build workers read one project from several threads. Computed getters write their cache only when
// the value changes, so once filled, concurrent readers of an unchanging tree see the same stable text.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/voices/TwEmVoiceParam.h"

using namespace Vyrco::Pelago;

namespace {

TEST(ConcurrentReadTest, PathsAndComputedValuesAreStableAcrossReaderThreads) {
    std::unique_ptr<TwEmBase> root(new TwEmBase());
    root->SetName("Project");
    auto* folder = new TwEmBase();
    folder->SetName("Cues");
    Pelago2Object::AppendChildLink(root.get(), folder);
    auto* voice = new TwEmVoiceParam();
    voice->SetName("Cue_0");
    voice->SetBiquadCof(0.5f);
    Pelago2Object::AppendChildLink(folder, voice);

    // The first reads fill the caches (as loading does on the main thread); the workers only read.
    voice->GetToolObjectPath();
    voice->GetDisplayToolObjectPath();
    voice->GetBiquadFreq();
    voice->GetBusSendExName0();

    std::atomic<int> mismatches{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                if (voice->GetToolObjectPath() != "/Project/Cues/Cue_0" ||
                    voice->GetDisplayToolObjectPath() != "/Project/Cues/Cue_0" ||
                    voice->GetBiquadFreq() < 758.0f || !voice->GetBusSendExName0().empty()) {
                    ++mismatches;
                }
            }
        });
    }
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(mismatches.load(), 0);
    root->ClearChildren();
}

}  // namespace
