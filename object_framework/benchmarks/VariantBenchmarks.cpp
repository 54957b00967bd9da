// Variant look-ups are on the path of every edited and compared field: building a variant from a field
// value, reading it back and comparing two must not allocate for scalar values.

#include <benchmark/benchmark.h>

#include "object_framework/benchmarks/AllocationCounter.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

class BenchObject : public Pelago2Object {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<BenchObject>(); }
};
enum class BenchEnum : int32_t { A, B };

// Runs `body` once per iteration and fails the benchmark when any iteration allocated.
template <class Body>
void RunWithoutAllocation(benchmark::State& state, Body body) {
    const std::size_t before = BenchmarkAllocationCount();
    for (auto _ : state) {
        body();
    }
    const std::size_t allocations = BenchmarkAllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) {
        state.SkipWithError("a variant look-up allocated");
    }
}

void BM_TypedConstructionDouble(benchmark::State& state) {
    const double value = 1.5;
    RunWithoutAllocation(state, [&] {
        Pelago2Variant v(TypeKey::Double(), &value);
        benchmark::DoNotOptimize(v);
    });
}
BENCHMARK(BM_TypedConstructionDouble);

void BM_TypedConstructionColor(benchmark::State& state) {
    const VyrColor value(1, 2, 3, 4);
    RunWithoutAllocation(state, [&] {
        Pelago2Variant v(VyrColor::StaticTypeKey(), &value);
        benchmark::DoNotOptimize(v);
    });
}
BENCHMARK(BM_TypedConstructionColor);

void BM_TypedConstructionEnum(benchmark::State& state) {
    const BenchEnum value = BenchEnum::B;
    RunWithoutAllocation(state, [&] {
        Pelago2Variant v(TypeKeyOf<BenchEnum>(), &value);
        benchmark::DoNotOptimize(v);
    });
}
BENCHMARK(BM_TypedConstructionEnum);

void BM_TypedConstructionReference(benchmark::State& state) {
    RegisterClassTypeInfo(TypeKeyOf<BenchObject>(), "Bench.BenchObject", {}, {}, {}, false);
    BenchObject object;
    BenchObject* value = &object;
    RunWithoutAllocation(state, [&] {
        Pelago2Variant v(TypeKeyOf<BenchObject*>(), &value);
        benchmark::DoNotOptimize(v);
    });
}
BENCHMARK(BM_TypedConstructionReference);

void BM_CastIntToDouble(benchmark::State& state) {
    const Pelago2Variant v(42);
    RunWithoutAllocation(state, [&] { benchmark::DoNotOptimize(Pelago2VariantCast<double>(v)); });
}
BENCHMARK(BM_CastIntToDouble);

void BM_CompareMixedNumbers(benchmark::State& state) {
    const Pelago2Variant a(-1);
    const Pelago2Variant b(uint64_t{18446744073709551615u});
    RunWithoutAllocation(state, [&] { benchmark::DoNotOptimize(a == b); });
}
BENCHMARK(BM_CompareMixedNumbers);

void BM_CompareStrings(benchmark::State& state) {
    const Pelago2Variant a(std::string("a field value long enough for the heap"));
    const Pelago2Variant b(std::string("a field value long enough for the heap"));
    RunWithoutAllocation(state, [&] { benchmark::DoNotOptimize(a == b); });
}
BENCHMARK(BM_CompareStrings);

void BM_AssignScalarOverScalar(benchmark::State& state) {
    Pelago2Variant target(1);
    const Pelago2Variant source(2.5);
    RunWithoutAllocation(state, [&] {
        target = source;
        benchmark::DoNotOptimize(target);
    });
}
BENCHMARK(BM_AssignScalarOverScalar);

void BM_AlternativeOfKey(benchmark::State& state) {
    RunWithoutAllocation(state,
                         [&] { benchmark::DoNotOptimize(Pelago2Variant::AlternativeOf(TypeKey::UInt64())); });
}
BENCHMARK(BM_AlternativeOfKey);

void BM_EnumNameLookup(benchmark::State& state) {
    EnumMemberMap members;
    members.emplace(0, EnumMember(0, "A"));
    members.emplace(1, EnumMember(1, "B"));
    RegisterEnumTypeInfo(TypeKeyOf<BenchEnum>(), std::move(members));
    RunWithoutAllocation(state, [&] {
        benchmark::DoNotOptimize(EnumTypeInfo::GetString(TypeKeyOf<BenchEnum>(), 1));
        benchmark::DoNotOptimize(EnumTypeInfo::HasName(TypeKeyOf<BenchEnum>(), "B"));
    });
}
BENCHMARK(BM_EnumNameLookup);

}  // namespace
