#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one (or all) for a time.
#   scripts/fuzz.sh TARGET|all SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET|all SECONDS}
seconds=${2:-60}
scripts/install-deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLON_FUZZ=ON -DQUILLON_WITH_QT=OFF -DQUILLON_TESTS=OFF >/dev/null
if [ "$target" = all ]; then
  targets=$(cmake --build build-fuzz --target help | sed -n 's/^\(fuzz_[a-z0-9_]*\):.*/\1/p' | sort -u)
else
  targets=$target
fi
for t in $targets; do
  cmake --build build-fuzz --target "$t"
  mkdir -p "fuzz-out/${t#fuzz_}"
  seeds=()
  [ -d "fuzz/seeds/${t#fuzz_}" ] && seeds=("fuzz/seeds/${t#fuzz_}")
  echo "== $t for ${seconds}s"
  "build-fuzz/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="fuzz-out/${t#fuzz_}-" "fuzz-out/${t#fuzz_}" "${seeds[@]}"
done
