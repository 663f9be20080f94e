#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (preset fuzz) and runs each for SECONDS (default 60), as many at
# once as there are cores. Every target starts from the seeds in fuzz/seeds/ and the
# inputs earlier runs found (build/fuzz/corpus/), with the dictionary fuzz/items.dict.
# An input that crashes, breaks a target's check, hangs or uses too much memory is kept
# in fuzz/findings/TARGET/; the exit status is non-zero when any target had a finding.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz.sh [SECONDS]   (seconds for each target, default 60)" >&2
    exit 2
fi
targets=(fuzz_cardsetreader fuzz_settingsreader fuzz_cp1252codec fuzz_cardsetroundtrip
    fuzz_cardsetkinds fuzz_shortreads fuzz_tabseparatedreader fuzz_commaseparatedreader
    fuzz_vocabularyreader fuzz_reviewlog fuzz_ankicollection)
jobs=${FUZZ_JOBS:-$(nproc)}

mapfile -t packages < <(cat scripts/build-packages.txt scripts/sanitizer-packages.txt)
scripts/ensure-packages.sh "${packages[@]}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

# Each target gets a scratch folder of its own for the files it writes.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
logs=build/fuzz/logs
mkdir -p "$logs"

run() {
    local target=$1
    local corpus=build/fuzz/corpus/$target findings=fuzz/findings/$target
    mkdir -p "$corpus" "$findings" "$scratch/$target"
    # The first folder takes what the run adds; the seeds are only read.
    local status=0
    TMPDIR="$scratch/$target" ASAN_OPTIONS=detect_leaks=1 \
        "build/fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=1024 -dict=fuzz/items.dict -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" fuzz/seeds >"$logs/$target.log" 2>&1 ||
        status=$?
    echo "$status" >"$scratch/$target.status"
}

for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    echo "fuzzing $target for ${seconds} s"
    run "$target" &
done
wait

failed=0
printf '\n%-22s %-8s %12s %7s %7s\n' target result executions cov ft
for target in "${targets[@]}"; do
    log=$logs/$target.log
    result=clean
    if [ "$(cat "$scratch/$target.status")" != 0 ]; then
        result=FINDING
        failed=1
    fi
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
    read -r _ cov _ ft <<<"${coverage:-cov: - ft: -}"
    printf '%-22s %-8s %12s %7s %7s\n' "$target" "$result" "${executions:--}" "$cov" "$ft"
    if [ "$result" = FINDING ]; then
        grep -E '^FINDING:|^==[0-9]+==ERROR|runtime error|Test unit written to' "$log" |
            sed 's/^/    /' | head -n 8
    fi
done
echo "logs in $logs/"
exit "$failed"
