#!/usr/bin/env bash
# Builds the optimised configuration with the benchmark programs and runs them: every
# <library>_benchmarks program, or only those named on the command line. Arguments after "--" go to
# each program (Google Benchmark flags, e.g. --benchmark_filter=Fft).
#   bash scripts/bench.sh                                   # all of them
#   bash scripts/bench.sh lurnex_benchmarks -- --benchmark_filter=WavRead
# BENCH_CPU=<core> pins the programs to that core (taskset), which steadies the figures on a busy
# machine; VYR_BENCH_DIR=<folder> puts the benchmarks' temporary files there (default: the system's
# temporary folder).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh"
source "$here/env.sh"
build="$repo_root/out/release"

names=()
flags=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--" ]; then
    shift
    flags=("$@")
    break
  fi
  names+=("$1")
  shift
done

cmake -S "$repo_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVYR_BUILD_TESTS=OFF \
  -DVYR_BUILD_BENCHMARKS=ON >/dev/null
if [ ${#names[@]} -eq 0 ]; then
  mapfile -t names < <(cmake --build "$build" --target help | sed -n 's/^\([A-Za-z0-9_]*_benchmarks\):.*/\1/p' | sort)
fi
if [ ${#names[@]} -eq 0 ]; then
  echo "bench: no benchmark programs" >&2
  exit 1
fi
cmake --build "$build" -j "$jobs" --target "${names[@]}"

pin=()
if [ -n "${BENCH_CPU:-}" ]; then
  pin=(taskset -c "$BENCH_CPU")
fi
status=0
for name in "${names[@]}"; do
  program=$(find "$build" -type f -name "$name" -perm -u+x ! -path '*/CMakeFiles/*' | head -n 1)
  if [ -z "$program" ]; then
    echo "bench: $name was not built" >&2
    status=1
    continue
  fi
  echo "== $name"
  "${pin[@]}" "$program" "${flags[@]}" || status=1
done
exit $status
