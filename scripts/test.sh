#!/usr/bin/env bash
# Builds and runs every test: the plain build, the AddressSanitizer+UBSan build, and each
# libFuzzer target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${KV_JOBS:-2}
fuzz_seconds=${KV_FUZZ_SECONDS:-20}

echo "== plain build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=ON -DKV_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== Debian package (content list)"
scripts/check-package.sh build

echo "== sanitizer build and tests"
# The catalogue is the same data whichever build computes it: the sanitizer build copies it.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BENCH=OFF \
  -DKV_CATALOGUE_FROM="$PWD/build/Kryonvel" >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs")

echo "== fuzz targets (${fuzz_seconds}s each)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
fuzz_failed=0
while read -r target; do
  [ -n "$target" ] || continue
  name=$(basename "$target")
  corpus=$(mktemp -d)
  seeds=$(find fuzz -type d -path "*/seeds/$name" | head -n 1)
  [ -n "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "-- $name"
  if ! "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=4096 -timeout=10 \
       -print_final_stats=0 "$corpus" >"build-fuzz/$name.log" 2>&1; then
    echo "FUZZ FAILURE in $name:"; tail -n 60 "build-fuzz/$name.log"; fuzz_failed=1
  fi
  rm -rf "$corpus"
done < build-fuzz/fuzz-targets.txt
[ "$fuzz_failed" = 0 ] || { echo "fuzzing found faults"; exit 1; }
echo "all tests passed"
