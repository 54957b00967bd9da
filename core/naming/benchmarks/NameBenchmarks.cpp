// Costs of the unique-name search: a folder of n objects whose names take every number a new name
// would try makes MakeUniqueName probe n candidates, and a batch of n copies into a folder of n keeps
// its list sorted by insertion. Both must grow as n log n: compare ns_per_name at 10k and 100k
// (100k within 12x of 10k in total time).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utility/TwObjectUtility.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/registration/MetaInitialization.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

struct DeleteTree {
    void operator()(Pelago2Object* root) const { root->DeleteWithChildren(); }
};
using Tree = std::unique_ptr<Pelago2Object, DeleteTree>;

void EnsureMeta() {
    static const bool initialized = [] {
        TwObjects::InitializeMeta();
        return true;
    }();
    (void)initialized;
}

// A folder of count objects named base, base_0, ..., base_(count-2).
Tree MakeNumberedFolder(const std::string& base, int count) {
    Tree root(new TwEmTonweaveV2Root());
    for (int i = 0; i < count; ++i) {
        auto* object = new TwEmWorkUnitFolder();
        object->SetName(i == 0 ? base : base + "_" + std::to_string(i - 1));
        Pelago2Object::AppendChildLink(root.get(), object);
    }
    return root;
}

void BM_MakeUniqueNameThroughTakenNumbers(benchmark::State& state) {
    EnsureMeta();
    const int count = static_cast<int>(state.range(0));
    Tree folder = MakeNumberedFolder("Bus", count);
    const std::string expected = "Bus_" + std::to_string(count - 1);
    for (auto _ : state) {
        const std::string name = TwObjectUtility::MakeUniqueName(folder.get(), "Bus", 0, TypeKey::Unknown());
        if (name != expected) {
            state.SkipWithError("unexpected name");
        }
        benchmark::DoNotOptimize(name);
    }
    state.counters["ns_per_name"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MakeUniqueNameThroughTakenNumbers)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MakeCopyNamesIntoAFullFolder(benchmark::State& state) {
    EnsureMeta();
    const int count = static_cast<int>(state.range(0));
    Tree root(new TwEmTonweaveV2Root());
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        auto* object = new TwEmWorkUnitFolder();
        object->SetName("Item" + std::to_string(i));
        Pelago2Object::AppendChildLink(root.get(), object);
        names.push_back("Item" + std::to_string(i));
    }
    for (auto _ : state) {
        const std::vector<std::string> copies =
            TwObjectUtility::MakeCopyNames(root.get(), names, nullptr, TypeKey::Unknown());
        benchmark::DoNotOptimize(copies);
    }
    state.counters["ns_per_name"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MakeCopyNamesIntoAFullFolder)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
