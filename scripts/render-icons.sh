#!/usr/bin/env bash
# Renders the program's icon PNGs, which the repository keeps, from their SVG drawings:
# resources/icons/mnemocards-<size>.svg where a size is drawn on its own pixel grid,
# resources/icons/mnemocards.svg for the others. Run it after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-packages.sh librsvg2-bin
for size in 16 22 32 48 64 128 256; do
    drawing=resources/icons/mnemocards-$size.svg
    [ -f "$drawing" ] || drawing=resources/icons/mnemocards.svg
    rsvg-convert --width "$size" --height "$size" --output "resources/icons/mnemocards-$size.png" "$drawing"
done
