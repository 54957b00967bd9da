// GetPath over a 100,000-object tree: the first pass builds every path cache, later passes only copy
// the cached texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"

using namespace Vyrco::Pelago;

namespace {

// 10 folders x 100 groups x 99 leaves, plus the folders and groups: 100,110 objects.
struct BigTree {
    BigTree() : root(std::make_unique<Pelago2Object>()) {
        root->SetName("Project");
        all.reserve(100200);
        for (int f = 0; f < 10; ++f) {
            Pelago2Object* folder = Add(root.get(), "WorkUnitFolder_" + std::to_string(f));
            for (int g = 0; g < 100; ++g) {
                Pelago2Object* group = Add(folder, "CueSheetGroup_" + std::to_string(g));
                for (int l = 0; l < 99; ++l) {
                    Add(group, "SynthCueWithALongerName_" + std::to_string(l));
                }
            }
        }
    }
    Pelago2Object* Add(Pelago2Object* parent, std::string name) {
        auto* object = new Pelago2Object;
        object->SetName(std::move(name));
        Pelago2Object::AppendChildLink(parent, object);
        all.push_back(object);
        return object;
    }
    std::unique_ptr<Pelago2Object> root;
    std::vector<Pelago2Object*> all;
};

BigTree& Tree() {
    static BigTree tree;
    return tree;
}

void BM_GetPathFirstPass(benchmark::State& state) {
    BigTree& tree = Tree();
    std::size_t total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tree.root->SetName("Project");  // marks every cache stale
        state.ResumeTiming();
        for (Pelago2Object* object : tree.all) {
            total += object->GetPath().size();
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * tree.all.size()));
}
BENCHMARK(BM_GetPathFirstPass)->Unit(benchmark::kMillisecond);

void BM_GetPathCachedPass(benchmark::State& state) {
    BigTree& tree = Tree();
    tree.root->SetName("Project");
    for (Pelago2Object* object : tree.all) {
        object->GetPath();
    }
    std::size_t total = 0;
    for (auto _ : state) {
        for (Pelago2Object* object : tree.all) {
            total += object->GetPath().size();
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * tree.all.size()));
}
BENCHMARK(BM_GetPathCachedPass)->Unit(benchmark::kMillisecond);

}  // namespace
