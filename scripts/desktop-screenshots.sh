#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures every window and dialog of Mnemo Cards as a user meets them: on an X display
# (Xvfb) with a window manager (Openbox), the desktop's own dialogs, with the default
# and with a dark colour scheme. For people looking at the program, not for CI.
#   scripts/desktop-screenshots.sh [FOLDER]   (default /tmp/desktop-shots)
# The pictures land in FOLDER/default and FOLDER/dark.
set -euo pipefail
script="$(realpath "$0")"
[ "${1:-}" = --session ] || out="$(realpath -m "${1:-/tmp/desktop-shots}")"
cd "$(dirname "$script")/.."

# One desktop session, run by this script on the display xvfb-run made: Openbox, then the
# pictures.
if [ "${1:-}" = --session ]; then
    openbox --sm-disable &
    windowManager=$!
    sleep 1
    status=0
    build/default/tests/screenshots/test_screenshots everyWindowAndDialogOnTheDesktop ||
        status=$?
    kill "$windowManager"
    exit "$status"
fi

mapfile -t packages < scripts/build-packages.txt
scripts/ensure-packages.sh "${packages[@]}" xvfb xauth openbox
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target test_screenshots

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"

for palette in default dark; do
    mkdir -p "$out/$palette"
    rm -f "$out/$palette"/*.png
    scheme=""
    [ "$palette" = dark ] && scheme=dark
    env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
        QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= CUPS_SERVER="$home/runtime/no-print-server.sock" \
        MNEMOCARDS_SCREENSHOTS="$out/$palette" MNEMOCARDS_SCREENSHOTS_DESKTOP=1 \
        MNEMOCARDS_SCREENSHOTS_PALETTE="$scheme" \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$script" --session
done
echo "Pictures in $out/default and $out/dark"
