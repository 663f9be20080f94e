#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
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

# The printed pages: the program's own PDF output, rendered by pdftoppm. The sheets are
# written with no window, from a word list of ten cards, in a folder of their own.
scripts/ensure-packages.sh poppler-utils
cmake --build --preset default -j"$(nproc)" --target mnemocards
pages=$(mktemp -d)
trap 'rm -rf "$pages"' EXIT
printf '%s\t%s\n' house Haus tree Baum "the quick brown fox" "der schnelle braune Fuchs" \
    "an apple a day keeps the doctor away" "ein Apfel am Tag hält den Doktor fern" "to learn by heart" "auswendig lernen" window Fenster bicycle Fahrrad \
    "good morning" "guten Morgen" library Bibliothek "see you tomorrow" "bis morgen" \
    > "$pages/words.txt"
run() {
    HOME="$pages" XDG_CONFIG_HOME="$pages/config" CUPS_SERVER="$pages/no-server.sock" \
        build/default/src/app/mnemocards "$@"
}
run --print-pdf "$pages/business.pdf" --stock business "$pages/words.txt"
pdftoppm -r 60 -png -singlefile "$pages/business.pdf" docs/screenshots/business-cards
run --print-pdf "$pages/alignment.pdf" --alignment-sheet --side both --paper letter
pdftoppm -r 60 -png -singlefile -f 1 -l 1 "$pages/alignment.pdf" docs/screenshots/alignment-sheet
# One card's scales close up: the front's millimetres, and the back's vernier as it is
# printed on the back of the sheet (seen from the back).
pdftoppm -r 300 -png -singlefile -f 1 -l 1 -x 945 -y 387 -W 660 -H 660 \
    "$pages/alignment.pdf" docs/screenshots/alignment-front-scales
pdftoppm -r 300 -png -singlefile -f 2 -l 2 -x 945 -y 387 -W 660 -H 660 \
    "$pages/alignment.pdf" docs/screenshots/alignment-back-scales
# Held against the light: a sheet whose backs land 1.3 mm left of and 2.6 mm above
# their fronts, as seen from the front (made here with the offset, on a perfect printer).
scripts/ensure-packages.sh python3
run --print-pdf "$pages/missed.pdf" --alignment-sheet --side both --paper letter \
    --back-offset 1.3,-2.6
pdftoppm -r 300 -gray -f 1 -l 2 -x 0 -y 0 "$pages/missed.pdf" "$pages/missed"
scripts/see-through.py "$pages/missed-1.pgm" "$pages/missed-2.pgm" \
    docs/screenshots/alignment-seen-through.png 945 387 660 660
