#!/usr/bin/env bash
# Builds the program folder build/Kryonvel/ and starts the program. Without a display it shows
# the command-line tool and a demonstration selection instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target kryonvel kryonvel-cli kv_program_data kv_catalogue_files \
  kv_units_file
prog=build/Kryonvel
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$prog/kryonvel" "$@"
fi
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the command-line tool instead."
echo
"$prog/kryonvel-cli" --help
echo
echo "Demonstration: separating hood compressors for R404A, -10 °C / 40 °C, 15 kW required"
echo "  kryonvel-cli select --family tc --refrigerant R404A --supply 0 --t0 -10 --tc 40 \\"
echo "      --suction-temp 20 --useful-superheat 7 --subcooling 0 --capacity 15 --language en"
echo
exec "$prog/kryonvel-cli" select --family tc --refrigerant R404A --supply 0 --t0 -10 --tc 40 \
  --suction-temp 20 --useful-superheat 7 --subcooling 0 --capacity 15 --language en \
  --format table
