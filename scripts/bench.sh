#!/usr/bin/env bash
# Builds Mnemo Cards (release) and prints the benchmark's table: the program's own
# routines against bare Qt doing the same work, offscreen, with the settings in a
# temporary folder and CUPS pointed at no server. Arguments go to the benchmark
# (--only ROW, --keep); see bench/main.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t packages < scripts/build-packages.txt
scripts/ensure-packages.sh "${packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target mnemocards_bench
QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= exec build/release/bench/mnemocards_bench "$@"
