#!/usr/bin/env bash
# Puts the SPDX licence header on every source, script and CMake file of the repository
# that has none yet, in the file's own comment style, above its first line (below a
# "#!" line). Run it again after adding files; files that have a header are left alone.
# Pictures, test inputs and data are covered by .reuse/dep5 instead. `reuse lint` then
# finds every file's licence.
set -euo pipefail
cd "$(dirname "$0")/.."

copyright="SPDX-FileCopyrightText: 2026 Mnemo Cards developers"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# add FILE PREFIX: the two lines, each starting with PREFIX, and an empty line after them.
add() {
    local file=$1 prefix=$2 first
    if head -n 5 "$file" | grep -q "SPDX-License-Identifier"; then
        return
    fi
    local header
    header=$(printf '%s %s\n%s %s\n' "$prefix" "$copyright" "$prefix" "$licence")
    local temporary
    temporary=$(mktemp)
    first=$(head -n 1 "$file")
    if [[ $first == '#!'* ]]; then
        { printf '%s\n' "$first"; printf '%s\n' "$header"; tail -n +2 "$file"; } >"$temporary"
    else
        { printf '%s\n\n' "$header"; cat "$file"; } >"$temporary"
    fi
    # Keeps the file's mode (scripts stay executable).
    cat "$temporary" >"$file"
    rm -f "$temporary"
    echo "$file"
}

while IFS= read -r -d '' file; do
    case $file in
    *.cpp | *.h | *.h.in) add "$file" "//" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake) add "$file" "#" ;;
    *.sh | .ci/run) add "$file" "#" ;;
    *.1.in) add "$file" '.\"' ;;
    tests/lsan-suppressions.txt) add "$file" "#" ;;
    esac
done < <(git ls-files -z --cached --others --exclude-standard)
