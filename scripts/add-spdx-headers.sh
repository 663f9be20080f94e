#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the SPDX licence header on every source, script and CMake file of the repository
# that has none yet, in the file's own comment style, above its first line (below a
# "#!" line). Run it again after adding or merging files; files that have a header are
# left alone. Pictures, test inputs and data are covered by .reuse/dep5 instead.
# `reuse lint` (test_reuse) then finds every file's licence.
set -euo pipefail
cd "$(dirname "$0")/.."

# The tags are put together here, so that reuse does not read this script's own lines
# as its licence.
tag=SPDX
copyright="$tag-FileCopyrightText: 2026 Mnemo Cards developers"
licence="$tag-License-Identifier: GPL-3.0-or-later"

# add FILE PREFIX [GAP]: the two lines, each after PREFIX, then GAP (an empty line unless
# given) unless the file starts with "#!" (the header then follows that line, as the
# scripts have it).
add() {
    local file=$1 prefix=$2 gap=${3-$'\n'} first temporary
    if head -n 5 "$file" | grep -q "$tag-License-Identifier:"; then
        return
    fi
    temporary=$(mktemp)
    first=$(head -n 1 "$file")
    if [[ $first == '#!'* ]]; then
        {
            printf '%s\n%s %s\n%s %s\n' "$first" "$prefix" "$copyright" "$prefix" "$licence"
            tail -n +2 "$file"
        } >"$temporary"
    else
        {
            printf '%s %s\n%s %s\n%s' "$prefix" "$copyright" "$prefix" "$licence" "$gap"
            cat "$file"
        } >"$temporary"
    fi
    # Written back into the same file, which keeps its mode (scripts stay executable).
    cat "$temporary" >"$file"
    rm -f "$temporary"
    echo "$file"
}

main() {
    local file
    while IFS= read -r -d '' file; do
        case $file in
        *.cpp | *.h | *.h.in) add "$file" "//" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake) add "$file" "#" ;;
        *.sh | *.py | .ci/run) add "$file" "#" ;;
        # An empty line in a manual page is an empty line of output.
        *.1.in) add "$file" '.\"' "" ;;
        tests/lsan-suppressions.txt) add "$file" "#" ;;
        esac
    done < <(git ls-files -z --cached --others --exclude-standard)
}

# Read whole before it runs: a script that changes itself must not be read on after.
main "$@"
exit
