#!/bin/sh
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes tests/study/reference/: fsrs-rs's fitted parameters and held-out scores for the
# reference histories (and the synthetic histories themselves), from its Node binding
# installed into a temporary folder that is removed afterwards. Needs node and npm; the
# test suite needs neither. MNEMO_SHARED_DATA names the shared data folder when it is not
# ../shared/data beside the source tree.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm init -y >/dev/null && npm install --silent @open-spaced-repetition/binding@0.5.0)
node "$source_dir/scripts/fsrs-reference.mjs" "$work" "$source_dir"
