#!/usr/bin/env bash
# Builds one libFuzzer harness of the runtime with clang in its own build folder and runs it.
#   runtime/fuzz.sh <harness> <seconds> [extra libFuzzer options...]
# <harness> is the file name of a harness below runtime/*/fuzz/, object_framework/*/fuzz/ or
# audio_support/*/fuzz/ without ".cpp" (for example "plazo", or "pelago_xml" for the project file reader).
# The corpus grows in fuzz-corpus/<harness>/ (not tracked), seeded from <those>/fuzz/seeds/<harness>/
# when such a folder exists; crashes land in fuzz-corpus/<harness>-crashes/. Exits non-zero on a finding.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 <harness> <seconds> [libFuzzer options...]" >&2
  exit 2
fi
harness=${1#fuzz_}
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../scripts/env.sh"
cc=$(command -v clang-14 || command -v clang)
cxx=$(command -v clang++-14 || command -v clang++)
build="$repo_root/out/fuzz"
cmake -S "$repo_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
  -DVYR_FUZZ=ON -DVYR_SANITIZE=OFF -DVYR_BUILD_TESTS=OFF -DVYR_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j 8 --target "fuzz_$harness"
corpus="$repo_root/fuzz-corpus/$harness"
crashes="$repo_root/fuzz-corpus/$harness-crashes"
mkdir -p "$corpus" "$crashes"
seeds=()
for d in "$repo_root"/runtime/*/fuzz/seeds/"$harness" "$repo_root"/object_framework/*/fuzz/seeds/"$harness" \
         "$repo_root"/audio_support/*/fuzz/seeds/"$harness"; do
  [ -d "$d" ] && seeds+=("$d")
done
exe=$(find "$build" -type f -name "fuzz_$harness" -perm -u+x | head -n 1)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$exe" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" "$@" \
  "$corpus" "${seeds[@]}"
