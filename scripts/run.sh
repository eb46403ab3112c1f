#!/usr/bin/env bash
# Builds the program folder build/Kryonvel/ and starts the program. Without a display it runs
# a demonstration with the command-line tool instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF -DKV_BENCH=OFF >/dev/null
cmake --build build -j2
prog=build/Kryonvel
if [ -x "$prog/kryonvel" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$prog/kryonvel" "$@"
fi
if [ -x "$prog/kryonvel" ]; then
  echo "No display (DISPLAY/WAYLAND_DISPLAY unset): showing the command-line tool instead."
fi
"$prog/kryonvel-cli" --help
if "$prog/kryonvel-cli" --help | grep -q '^  select'; then
  "$prog/kryonvel-cli" select --demo || true
fi
