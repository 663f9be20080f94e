#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes tests/study/reference/: fsrs-rs's fitted parameters and held-out scores for the
# reference histories (and the synthetic histories themselves), from its Node binding
# installed into a temporary folder that is removed afterwards. Needs Node 20 or later
# (the binding's own requirement) and npm, installed from scripts/reference-packages.txt
# where they are missing; the test suite needs neither. MNEMO_SHARED_DATA names the shared data folder when it is not
# ../shared/data beside the source tree.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# A Node of its own (with its npm) is left as it is; Debian's come only where none is.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    mapfile -t packages < "$source_dir/scripts/reference-packages.txt"
    "$source_dir/scripts/ensure-packages.sh" "${packages[@]}"
fi
if (( $(node -p 'process.versions.node.split(".")[0]') < 20 )); then
    echo "fsrs-reference.sh: the fsrs-rs binding needs Node 20 or later, not $(node --version)." >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm init -y >/dev/null && npm install --silent @open-spaced-repetition/binding@0.5.0)
node "$source_dir/scripts/fsrs-reference.mjs" "$work" "$source_dir"
