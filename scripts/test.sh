#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Mnemo Cards with its tests and runs the whole suite offscreen. With "asan", the
# same suite runs under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (built with Clang); any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-default}
case $preset in
default) package_lists=(scripts/build-packages.txt) ;;
asan) package_lists=(scripts/build-packages.txt scripts/sanitizer-packages.txt) ;;
*)
    echo "usage: scripts/test.sh [default|asan]" >&2
    exit 2
    ;;
esac
mapfile -t packages < <(cat "${package_lists[@]}")
scripts/ensure-packages.sh "${packages[@]}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j"$(nproc)"
