#!/usr/bin/env bash
# Builds Mnemo Cards with its tests and runs the whole suite offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t packages < scripts/build-packages.txt
scripts/ensure-packages.sh "${packages[@]}"
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset default -j"$(nproc)"
