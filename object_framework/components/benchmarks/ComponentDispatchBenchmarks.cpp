#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "object_framework/components/ComponentBase.h"
#include "object_framework/components/ComponentManager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"

using namespace Vyrco::Core;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// A component that counts creations.
class CountingComponent : public ComponentBase {
public:
    std::string GetObjectName() const override { return "Counter"; }
    void SetObjectName(std::string) override {}
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<CountingComponent>(); }
    long count = 0;

protected:
    void OnCreateObjects(ComponentBase*, CreateObjectsEventArgs* args) override {
        count += static_cast<long>(args->GetObjects().size());
    }
};

// One immediate notification dispatched to N components (the tool registers a
// few hundred panes, dialogs and managers).
void BM_NotifyCreateObjects(benchmark::State& state) {
    ComponentManager manager;
    manager.Initialize();
    std::vector<std::unique_ptr<CountingComponent>> components;
    for (int i = 0; i < state.range(0); ++i) {
        components.push_back(std::make_unique<CountingComponent>());
        manager.RegisterComponent(components.back().get());
    }
    Pelago2Object object;
    for (auto _ : state) {
        manager.NotifyCreateObjects(nullptr, {&object});
    }
    benchmark::DoNotOptimize(components.front()->count);
    state.SetComplexityN(state.range(0));
    components.clear();
}
BENCHMARK(BM_NotifyCreateObjects)->RangeMultiplier(4)->Range(16, 1024)->Complexity(benchmark::oN);

// Creating N objects through the component manager (recorded, notified), then
// undoing all of them: each step must stay constant-time.
void BM_CreateAndUndo(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ComponentManager manager;
        manager.Initialize();
        CountingComponent component;
        manager.RegisterComponent(&component);
        auto* root = new Pelago2Object();
        root->SetName("Root");
        manager.SetRootObject(root);
        state.ResumeTiming();
        for (int i = 0; i < state.range(0); ++i) {
            manager.CreateObject(root, "Pelago2Object", "Item", nullptr);
        }
        for (int i = 0; i < state.range(0); ++i) {
            manager.Undo();
        }
        state.PauseTiming();
        manager.Terminate();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CreateAndUndo)->RangeMultiplier(4)->Range(256, 16384)->Complexity(benchmark::oN);

}  // namespace
