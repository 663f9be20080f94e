#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the tree as it is kept: every C++ file formatted by .clang-format, and every
# source file that the release-tests build compiles (the program, the tests and the
# benchmark) clean of the checks in .clang-tidy. With --fix, clang-format rewrites the
# files that need it instead of failing; clang-tidy only reports. JOBS (default: every
# core) caps the builds and checks that run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

fix=false
case ${1:-} in
"") ;;
--fix) fix=true ;;
*)
    echo "usage: scripts/lint.sh [--fix]" >&2
    exit 2
    ;;
esac

jobs=${JOBS:-$(nproc)}
mapfile -t packages < <(cat scripts/build-packages.txt scripts/lint-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"

mapfile -t formatted < <(git ls-files '*.cpp' '*.h')
if $fix; then
    clang-format -i "${formatted[@]}"
else
    clang-format --dry-run --Werror "${formatted[@]}"
fi

# clang-tidy reads the compile commands, and the sources include what the build makes
# (the moc output, shell/programinfo.h). The fuzz targets build only with the fuzz
# preset's Clang and libFuzzer, so they are formatted but not checked here.
cmake --preset release-tests >/dev/null
cmake --build --preset release-tests -j"$jobs"
mapfile -t sources < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
printf '%s\n' "${sources[@]}" |
    xargs -P"$jobs" -n4 clang-tidy -p build/release-tests --quiet >"$report" 2>&1 || status=$?
# clang-tidy counts the warnings it left out (those in Qt's headers) on every file.
grep -v '^[0-9]* warnings\? generated\.$' "$report" || true
if [ "$status" -ne 0 ]; then
    echo "lint: clang-tidy found faults (above)" >&2
    exit 1
fi
echo "lint: ${#formatted[@]} files formatted, ${#sources[@]} sources clean of clang-tidy's checks"
