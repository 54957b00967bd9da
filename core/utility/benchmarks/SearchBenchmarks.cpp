// Costs of the tree searches that run over whole projects: the reference search must stay linear in
// the number of objects (compare ns_per_object at 10k and 100k), and collecting the cues a cue reaches
// over a graph with cycles must stay within a small factor of one plain walk of the same cues.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/registration/MetaInitialization.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

struct DeleteTree {
    void operator()(Pelago2Object* root) const { root->DeleteWithChildren(); }
};
using Tree = std::unique_ptr<Pelago2Object, DeleteTree>;

template <class T>
T* Add(Pelago2Object* parent, const std::string& name) {
    auto* object = new T();
    object->SetName(name);
    Pelago2Object::AppendChildLink(parent, object);
    return object;
}

void EnsureMeta() {
    static const bool initialized = [] {
        TwObjects::InitializeMeta();
        return true;
    }();
    (void)initialized;
}

// A cue sheet of `objects` objects: cues of ten links each, one link in a hundred pointing at target.
Tree MakeReferenceTree(std::size_t objects, TwEmCueSynthCue*& target) {
    Tree sheet(new TwEmCueSheet());
    target = Add<TwEmCueSynthCue>(sheet.get(), "Target");
    std::size_t count = 1;
    std::size_t n = 0;
    while (count < objects) {
        auto* cue = Add<TwEmCueSynthCue>(sheet.get(), "Cue");
        ++count;
        for (int i = 0; i < 10 && count < objects; ++i, ++count, ++n) {
            auto* link = Add<TwEmCueSynthLink>(cue, "Link");
            if (n % 100 == 0) {
                link->SetLinkCueSynth(target);
            }
        }
    }
    return sheet;
}

// Evicts the caches, so that the small and the large tree are both read from memory and the per-object
// figures compare the search's work rather than which tree happens to fit in the cache.
void EvictCaches() {
    static std::vector<std::uint64_t> buffer(64 * 1024 * 1024 / sizeof(std::uint64_t), 1);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < buffer.size(); i += 8) {
        sum += buffer[i]++;
    }
    benchmark::DoNotOptimize(sum);
}

void BM_ReferenceSearch(benchmark::State& state) {
    EnsureMeta();
    const auto objects = static_cast<std::size_t>(state.range(0));
    TwEmCueSynthCue* target = nullptr;
    const Tree sheet = MakeReferenceTree(objects, target);
    std::vector<Pelago2Object*> result;
    for (auto _ : state) {
        state.PauseTiming();
        EvictCaches();
        state.ResumeTiming();
        result.clear();
        TwSearchObjectUtility::GetObjectListReffered(sheet.get(), result, target);
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["found"] = static_cast<double>(result.size());
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(objects) * static_cast<double>(state.iterations()) * 1e-9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReferenceSearch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 1,000 cues in one project, each with a track of three links (to the next cue, to one 17 ahead and
// to one 7 times as far), so the graph is full of cycles and every cue is reached within a few levels.
struct CueGraph {
    Tree root;
    TwEmProjectV2* project = nullptr;
    TwEmCueSheet* sheet = nullptr;
    std::vector<TwEmCueSynthCue*> cues;
};

CueGraph MakeCueGraph(int count) {
    CueGraph graph;
    graph.root.reset(new TwEmTonweaveV2Root());
    graph.project = Add<TwEmProjectV2>(graph.root.get(), "Project");
    auto* unit = Add<TwEmWorkUnit>(Add<TwEmWorkUnitFolder>(graph.root.get(), "WorkUnits"), "WU");
    graph.sheet = Add<TwEmCueSheet>(unit, "Sheet");
    for (int i = 0; i < count; ++i) {
        graph.cues.push_back(Add<TwEmCueSynthCue>(graph.sheet, "Cue" + std::to_string(i)));
    }
    for (int i = 0; i < count; ++i) {
        auto* track = Add<TwEmCueSynthTrack>(graph.cues[i], "Track");
        for (int target : {i + 1, i + 17, i * 7}) {
            Add<TwEmCueSynthLink>(track, "Link")->SetLinkCueSynth(graph.cues[target % count]);
        }
    }
    return graph;
}

void BM_CueLinkCollection(benchmark::State& state) {
    EnsureMeta();
    const CueGraph graph = MakeCueGraph(1000);
    std::vector<TwEmCueSynth*> linked;
    std::vector<TwEmCueSynth*> other;
    for (auto _ : state) {
        linked.clear();
        other.clear();
        TwSearchObjectUtility::GetReferencedCueList(graph.cues[0], graph.project, linked, other);
        benchmark::DoNotOptimize(linked.data());
    }
    state.counters["cues"] = static_cast<double>(linked.size());
}
BENCHMARK(BM_CueLinkCollection)->Unit(benchmark::kMicrosecond);

// The baseline: one pre-order walk over the same cue sheet, reading each link's target.
void BM_PlainCueTreeWalk(benchmark::State& state) {
    EnsureMeta();
    const CueGraph graph = MakeCueGraph(1000);
    for (auto _ : state) {
        std::size_t links = 0;
        WalkBelow(graph.sheet, [&](Pelago2Object* object) {
            if (auto* link = AsExactType<TwEmCueSynthLink>(object)) {
                links += link->GetLinkCueSynth() != nullptr ? 1 : 0;
            }
            return WalkStep::Descend;
        });
        benchmark::DoNotOptimize(links);
    }
}
BENCHMARK(BM_PlainCueTreeWalk)->Unit(benchmark::kMicrosecond);

// Both runs alternately on one graph, so a busy machine slows them alike; "ratio" is the median of the
// per-run ratios (collection ÷ walk), which the requirement keeps below 2.
void BM_CueLinkCollectionVsTreeWalk(benchmark::State& state) {
    EnsureMeta();
    const CueGraph graph = MakeCueGraph(1000);
    std::vector<TwEmCueSynth*> linked;
    std::vector<TwEmCueSynth*> other;
    std::vector<double> ratios;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        linked.clear();
        other.clear();
        TwSearchObjectUtility::GetReferencedCueList(graph.cues[0], graph.project, linked, other);
        benchmark::DoNotOptimize(linked.data());
        const auto t1 = Clock::now();
        std::size_t links = 0;
        WalkBelow(graph.sheet, [&](Pelago2Object* object) {
            if (auto* link = AsExactType<TwEmCueSynthLink>(object)) {
                links += link->GetLinkCueSynth() != nullptr ? 1 : 0;
            }
            return WalkStep::Descend;
        });
        benchmark::DoNotOptimize(links);
        const auto t2 = Clock::now();
        ratios.push_back(std::chrono::duration<double>(t1 - t0).count() / std::chrono::duration<double>(t2 - t1).count());
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_CueLinkCollectionVsTreeWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
