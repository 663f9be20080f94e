#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon PNGs, which the repository keeps, from their SVG drawings:
# data/icons/mnemocards-<size>.svg where a size is drawn on its own pixel grid,
# data/icons/mnemocards.svg for the others. Run it after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh librsvg2-bin
for size in 16 22 32 48 64 128 256; do
    drawing=data/icons/mnemocards-$size.svg
    [ -f "$drawing" ] || drawing=data/icons/mnemocards.svg
    rsvg-convert --width "$size" --height "$size" --output "data/icons/mnemocards-$size.png" "$drawing"
done
