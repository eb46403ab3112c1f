#!/usr/bin/env bash
# Builds and runs every test: the plain build, the AddressSanitizer+UBSan build, and each
# libFuzzer target for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${KV_JOBS:-2}
fuzz_seconds=${KV_FUZZ_SECONDS:-20}

# A new build folder is made with Ninja (it keeps both cores busy across folders); a folder
# already configured keeps its generator.
configure() {
  local dir=$1; shift
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
  cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
}

echo "== plain build and tests"
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=ON -DKV_BENCH=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== Debian package (content list)"
scripts/check-package.sh build

echo "== sanitizer build and tests"
# The catalogue is the same data whichever build computes it: the sanitizer build copies it.
# It compiles several sources as one (unity build); the plain build above compiles each source
# on its own, so a missing include still shows there. Starting a sanitized Qt program costs
# about half a second, so here each test program runs all its tests in one process; the plain
# build above runs every test in a process of its own.
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON -DKV_WHOLE_TEST_PROGRAMS=ON -DKV_CATALOGUE_FROM="$PWD/build/Kryonvel"
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j"$jobs")

echo "== fuzz targets (${fuzz_seconds}s each)"
KV_JOBS=$jobs scripts/fuzz.sh "$fuzz_seconds"
echo "all tests passed"
