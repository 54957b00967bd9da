// Registry look-ups on a registry of 240 classes: class view by key, field by name, key by stored type
// name and derivation tests. None of them may allocate once the views exist.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "object_framework/benchmarks/AllocationCounter.h"
#include "object_framework/reflection/ClassRegistry.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

template <int N>
class Model : public Pelago2Object {
public:
    const float& GetGain() const { return gain_; }
    void SetGain(float gain) { gain_ = gain; }
    const int& GetCount() const { return count_; }
    void SetCount(int count) { count_ = count; }
    const std::string& GetLabel() const { return label_; }
    void SetLabel(std::string label) { label_ = std::move(label); }
    static const TypeKey& StaticTypeKey() { return TypeKeyOf<Model>(); }

private:
    float gain_ = 0.0f;
    int count_ = 0;
    std::string label_;
};

struct Registered {
    std::vector<TypeKey> keys;
    std::vector<std::string> names;
};

template <int... N>
void RegisterModels(Registered& out, std::integer_sequence<int, N...>) {
    (
        [&] {
            FieldMap fields;
            fields.emplace("Gain",
                           make_accessor_field<&Model<N>::GetGain, &Model<N>::SetGain>("Gain", true, {}));
            fields.emplace("Count",
                           make_accessor_field<&Model<N>::GetCount, &Model<N>::SetCount>("Count", true, {}));
            fields.emplace("Label",
                           make_accessor_field<&Model<N>::GetLabel, &Model<N>::SetLabel>("Label", true, {}));
            std::string name = "Vyrco.VyrTonweave.TwCore.TwEmBenchModel" + std::to_string(N);
            std::vector<TypeKey> bases;
            if (N > 0) {
                bases = {TypeKeyOf<Model<0>>(), TypeKeyOf<Pelago2Object>()};
            } else {
                bases = {TypeKeyOf<Pelago2Object>()};
            }
            RegisterClassTypeInfo(TypeKeyOf<Model<N>>(), name.c_str(), std::move(fields), std::move(bases),
                                  {}, false);
            out.keys.push_back(TypeKeyOf<Model<N>>());
            out.names.push_back(std::move(name));
        }(),
        ...);
}

Registered& Registry() {
    static Registered registered = [] {
        Registered r;
        RegisterMetaPelago2Object();
        RegisterModels(r, std::make_integer_sequence<int, 240>());
        BuildAllClassTypeInfos();
        return r;
    }();
    return registered;
}

void BM_RegistryLookUps(benchmark::State& state) {
    const Registered& registered = Registry();
    const std::size_t count = registered.keys.size();
    std::size_t i = 0;
    std::size_t hits = 0;
    const std::size_t before = BenchmarkAllocationCount();
    for (auto _ : state) {
        const TypeKey& key = registered.keys[i];
        const ClassTypeInfo& info = GetClassTypeInfo(key);
        hits += info.FindFieldPtr("Label") != nullptr;
        hits += info.FindFieldPtr("PelagoName") != nullptr;
        hits += FindTypeKeyByName(registered.names[i]) == key;
        hits += IsDerivedFrom(key, TypeKeyOf<Pelago2Object>());
        hits += &GetField(key, "Gain") != nullptr;
        i = (i + 1) % count;
    }
    const std::size_t allocations = BenchmarkAllocationCount() - before;
    benchmark::DoNotOptimize(hits);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) {
        state.SkipWithError("registry look-ups allocated");
    }
}
BENCHMARK(BM_RegistryLookUps);

void BM_FieldReadThroughRegistry(benchmark::State& state) {
    Registry();
    Model<7> object;
    object.SetLabel("a label long enough to live on the heap");
    const ClassTypeInfo& info = GetClassTypeInfo(Model<7>::StaticTypeKey());
    std::size_t total = 0;
    const std::size_t before = BenchmarkAllocationCount();
    for (auto _ : state) {
        const Field& field = info.GetField("Label");
        total += field.GetValueAs<std::string>(&object).size();
    }
    const std::size_t allocations = BenchmarkAllocationCount() - before;
    benchmark::DoNotOptimize(total);
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) {
        state.SkipWithError("field reads allocated");
    }
}
BENCHMARK(BM_FieldReadThroughRegistry);

}  // namespace
