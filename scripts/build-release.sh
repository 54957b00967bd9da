#!/usr/bin/env bash
# Sets up, builds the optimised configuration and runs the main job.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh"
source "$here/env.sh"
build="$repo_root/out/release"
cmake -S "$repo_root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVYR_BUILD_TESTS=OFF
cmake --build "$build" -j "$jobs"
# The authoring tool's command-line build of the example project is not there yet:
# say plainly what was built.
echo
echo "Built (optimised) in $build:"
find "$build" -maxdepth 3 -type f \( -name '*.a' -o -name '*.so' -o -perm -u+x \) \
  ! -path '*/CMakeFiles/*' -newer "$build/CMakeCache.txt" -printf '  %P\n' | sort
echo "The authoring tool (VyrTonweave) does not exist yet; its command-line build of the example project will run here once it does."
