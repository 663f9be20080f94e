#!/usr/bin/env bash
# Builds Mnemo Cards with its tests and saves a picture of each window, as the program
# draws it offscreen, into docs/screenshots/ (or MNEMOCARDS_SCREENSHOTS), in English (or
# the language MNEMOCARDS_SCREENSHOTS_LANGUAGE names). Run it whenever a window changes.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t packages < scripts/build-packages.txt
scripts/ensure-packages.sh "${packages[@]}"
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target test_screenshots
MNEMOCARDS_SCREENSHOTS="${MNEMOCARDS_SCREENSHOTS:-$PWD/docs/screenshots}" QT_QPA_PLATFORM=offscreen \
    ctest --preset default -R '^test_screenshots$'
