#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the .ts files in translations/ up to date with the sources: a new text is added
# to each language as unfinished (for a translator to fill in), a text no longer in the
# sources is dropped. The suite's test_translations_complete fails until every
# unfinished text is translated.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages < scripts/build-packages.txt
scripts/ensure-packages.sh "${packages[@]}"
cmake --preset default >/dev/null
cmake --build --preset default --target update_translations
grep -c 'type="unfinished"' translations/*.ts | sed 's/:/: unfinished texts: /' || true
