// The FFT's kernels by instruction set: the SSE kernels every x86-64 processor runs, and AVX2 with FMA
// kernels that vyrFft_ExecuteComplex takes where the processor (and the system) has them. Internal to the
// runtime base; its tests and benchmarks call each path by name.
#pragma once

#include <cstdint>

enum VyrFftPath : int32_t {
    VYRFFT_PATH_SSE = 0,
    VYRFFT_PATH_AVX2 = 1,
};

/// 1 when this processor and system run the path, else 0. Any thread.
int32_t vyrFft_IsPathAvailable(int32_t path);

/// The path vyrFft_ExecuteComplex takes here: AVX2 with FMA where available, else SSE. Any thread.
int32_t vyrFft_GetPath();

/// vyrFft_ExecuteComplex on the given path, with its contract; -2 also for a path this processor cannot
/// run (nothing touched). Sizes below 128 take the SSE kernels on either path. Any thread.
int32_t vyrFft_ExecuteComplexOnPath(int32_t path, float* dst, float* src, int32_t n, int32_t sign);

// ---- between the kernel files ----

/// cos and sin of an angle, in double precision.
struct VyrFftRotation {
    double c;
    double s;
};

/// exp(i * pi / 2^m) at index m, for m = 0 to 31; made once per process.
const VyrFftRotation* vyrFft_UnitRotations();

/// The AVX2/FMA transform of vyrFft_ExecuteComplex on checked arguments (n a power of two, at least 128;
/// dst and src 16-byte aligned, not overlapping; sign -1 or +1). Call only where the path is available.
void vyrFftAvx2_Execute(float* dst, float* src, int64_t n, int32_t sign);
