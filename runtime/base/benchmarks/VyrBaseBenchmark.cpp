// Hot paths of the base layer: passing bytes through a ring buffer in place, and taking a lock.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrJorvRbf.h"

namespace {

// One producer/consumer round per iteration: take free space, write it, hand it over as data, read
// it, give it back. Only the writes and reads touch the bytes; the ring itself copies nothing except
// the margin when a chunk wraps.
void BM_JorvRoundTrip(benchmark::State& state) {
    const uint32_t chunk_size = static_cast<uint32_t>(state.range(0));
    const int32_t lock = static_cast<int32_t>(state.range(1));
    VyrJorvRbfConfig config{lock, 1u << 20, chunk_size, 32, "bench"};
    std::vector<unsigned char> work(vyrJorvRbf_CalculateWorkSize(&config));
    VyrJorvHn jorv = vyrJorvRbf_Create(&config, work.data(), static_cast<uint32_t>(work.size()));
    uint64_t checksum = 0;
    for (auto _ : state) {
        VyrJorvChunk chunk;
        vyrJorv_GetChunk(jorv, VYRJORV_LINE_FREE, chunk_size, &chunk);
        std::memset(chunk.data, 0x5A, chunk.size);
        vyrJorv_PutChunk(jorv, VYRJORV_LINE_DATA, &chunk);
        vyrJorv_GetChunk(jorv, VYRJORV_LINE_DATA, chunk_size, &chunk);
        checksum += chunk.data[chunk.size - 1];
        vyrJorv_PutChunk(jorv, VYRJORV_LINE_FREE, &chunk);
    }
    benchmark::DoNotOptimize(checksum);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * chunk_size);
    vyrJorv_Destroy(jorv);
}
BENCHMARK(BM_JorvRoundTrip)->ArgsProduct({{256, 4096, 65536}, {0, 1}});

void BM_CsEnterLeave(benchmark::State& state) {
    alignas(8) unsigned char work[VYRCS_WORK_SIZE];
    VyrCsHn cs = vyrCs_Create(work, sizeof(work));
    for (auto _ : state) {
        vyrCs_Enter(cs);
        vyrCs_Leave(cs);
    }
    vyrCs_Destroy(cs);
}
BENCHMARK(BM_CsEnterLeave);

}  // namespace
