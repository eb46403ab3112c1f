#!/usr/bin/env bash
# usage: scripts/fuzz.sh SECONDS
# Builds the libFuzzer targets (clang, build-fuzz/) and runs every target for SECONDS, one
# target per core at a time (KV_JOBS overrides). Each target starts from its seeds and keeps a
# corpus of its own in build-fuzz/corpus/<target>, so runs add up; an input that makes a target
# fail is kept in build-fuzz/reproducers/<target>/. Ends with the executions of each target and
# a non-zero status when a target failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
case $seconds in '' | *[!0-9]*) echo "SECONDS must be a whole number" >&2; exit 2 ;; esac
jobs=${KV_JOBS:-$(nproc)}

if [ ! -f build-fuzz/CMakeCache.txt ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  CC=clang CXX=clang++ cmake -S . -B build-fuzz "${generator[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON >/dev/null
fi
cmake --build build-fuzz -j"$jobs"

fuzz_one() {
  local target=$1 name corpus reproducers seeds
  name=$(basename "$target")
  corpus=build-fuzz/corpus/$name
  reproducers=build-fuzz/reproducers/$name
  mkdir -p "$corpus" "$reproducers"
  seeds=$(find fuzz -type d -path "*/seeds/$name" | head -n 1)
  local dirs=("$corpus")
  [ -n "$seeds" ] && dirs+=("$seeds")
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=10 \
       -print_final_stats=1 -artifact_prefix="$reproducers/" "${dirs[@]}" \
       >"build-fuzz/$name.log" 2>&1; then
    touch "build-fuzz/$name.failed"
  fi
}

rm -f build-fuzz/*.failed
targets=()
while read -r target; do
  [ -n "$target" ] && targets+=("$target")
done < build-fuzz/fuzz-targets.txt
for target in "${targets[@]}"; do
  echo "-- $(basename "$target") (${seconds}s)"
  fuzz_one "$target" </dev/null &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
done
wait

failed=0
printf '%-34s %12s\n' target executions
for target in "${targets[@]}"; do
  name=$(basename "$target")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$name.log" | tail -n 1)
  printf '%-34s %12s\n' "$name" "${runs:-?}"
  if [ -e "build-fuzz/$name.failed" ]; then
    echo "FUZZ FAILURE in $name (reproducers in build-fuzz/reproducers/$name):"
    tail -n 60 "build-fuzz/$name.log"
    failed=1
  fi
done
[ "$failed" = 0 ] || { echo "fuzzing found faults"; exit 1; }
