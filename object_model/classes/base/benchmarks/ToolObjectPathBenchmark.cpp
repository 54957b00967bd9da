// Tool object paths are built on every call (names in messages, views and the build's checks), so
// their cost matters: one walk up the tree to size the text, one to write it, one allocation at most.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "object_model/classes/base/TwEmBase.h"

using namespace Vyrco::Pelago;

namespace {

// A chain of `depth` objects under a root; answers the deepest one.
TwEmBase* BuildChain(TwEmBase& root, int depth) {
    TwEmBase* parent = &root;
    for (int i = 0; i < depth; ++i) {
        auto* child = new TwEmBase();
        child->SetName("Object_" + std::to_string(i));
        Pelago2Object::AppendChildLink(parent, child);
        parent = child;
    }
    return parent;
}

void BM_ToolObjectPath(benchmark::State& state) {
    TwEmBase root;
    root.SetName("Project");
    TwEmBase* leaf = BuildChain(root, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(leaf->GetToolObjectPath().data());
    }
    root.ClearChildren();
}
BENCHMARK(BM_ToolObjectPath)->Arg(2)->Arg(8)->Arg(32);

void BM_DisplayToolObjectPath(benchmark::State& state) {
    TwEmBase root;
    root.SetName("Project");
    TwEmBase* leaf = BuildChain(root, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(leaf->GetDisplayToolObjectPath().data());
    }
    root.ClearChildren();
}
BENCHMARK(BM_DisplayToolObjectPath)->Arg(8);

}  // namespace
