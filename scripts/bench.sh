#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Mnemo Cards (release) and prints the benchmark's table: the program's own
# routines against bare Qt doing the same work, offscreen, with the settings in a
# temporary folder and CUPS pointed at no server. Where Xvfb and Openbox are installed,
# the start-up is also timed on an X display with a window manager. Arguments go to the
# benchmark (--only ROW, --keep); see bench/main.cpp.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t packages < scripts/build-packages.txt
scripts/ensure-packages.sh "${packages[@]}"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target mnemocards_bench
bench=build/release/bench/mnemocards_bench

if [ "${1:-}" = --on-display ]; then
    # Inside xvfb-run: the window manager first, then the benchmark.
    shift
    openbox >/dev/null 2>&1 &
    manager=$!
    trap 'kill "$manager" 2>/dev/null || true' EXIT
    sleep 1
    QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= "$bench" --desktop "$@"
    exit
fi
if command -v xvfb-run >/dev/null && command -v openbox >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --on-display "$@"
fi
QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME= exec "$bench" "$@"
