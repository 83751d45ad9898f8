#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ one after the other.
#
#   scripts/fuzz.sh [--time SECONDS | --runs COUNT] [--jobs N] [TARGET...]
#
# TARGET names a folder of fuzz/corpus (default: every one); each runs SECONDS (default 180).
# With --runs, each target runs COUNT inputs from a fixed seed and a fresh working corpus
# instead, so the run has the same length on every machine however fast it is (the smoke run of
# scripts/test.sh); it is not quite the same run, as the scratch folder's random name and the
# program's addresses reach libFuzzer's tables of compared values.
# Installs clang when missing and builds the targets in the sanitizer build of the tests,
# build/test (scripts/sanitizer-build.sh), so after scripts/test.sh nothing is left to build.
# A target's working corpus grows in build/test/fuzz-work/<target>, seeded from
# fuzz/corpus/<target> and fuzz/crashes/<target>, so the corpora in the repository stay as they
# are. Every crash, leak, time-out or out-of-memory input is kept in fuzz/crashes/<target>/,
# where scripts/test.sh replays it. The log of a run is build/test/fuzz-logs/<target>.log; one
# summary line per target gives its run time, its coverage (libFuzzer's cov and ft) and what it
# found; a finding also prints the target's report and each new input in base64, so that one
# made on a machine that is gone (a CI run) can be replayed. Exit status 1 when any target found
# something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=180
runs=""
jobs=$(nproc)
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --time) seconds="$2"; shift 2 ;;
        --runs) runs="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        -*) echo "usage: scripts/fuzz.sh [--time SECONDS | --runs COUNT] [--jobs N] [TARGET...]" >&2; exit 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done
if [ ${#targets[@]} -eq 0 ]; then
    for folder in fuzz/corpus/*/; do
        targets+=("$(basename "$folder")")
    done
fi

scripts/install-deps.sh --fuzz

build_dir=build/test
programs=()
for target in "${targets[@]}"; do
    if [ ! -d "fuzz/corpus/$target" ]; then
        echo "fuzz: no target \"$target\" (no folder fuzz/corpus/$target)" >&2
        exit 2
    fi
    programs+=("vlfuzz_$target")
done
scripts/sanitizer-build.sh --jobs "$jobs" "${programs[@]}"

# Leaks are findings too; a sanitizer report ends the run with the input kept.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets' scratch folders go here, so that one a crash left behind is easy to find.
export TMPDIR="$PWD/$build_dir/fuzz-tmp"
mkdir -p "$TMPDIR" "$build_dir/fuzz-logs"

dictionary_of() {
    case "$1" in
        edition_xml|config_file) echo "fuzz/dict/xml.dict" ;;
        csv_load) echo "fuzz/dict/csv.dict" ;;
        *) echo "" ;;
    esac
}

# A finding on a machine that is gone (a CI run) must still be reproducible: print what the
# target reported and every new input, as base64, on standard output.
report_finding() {
    local log="$1" crashes="$2" before_list="$3"
    echo "---- what the target reported ($log):"
    local first
    first=$(grep -n -m 1 -E '^fuzz: |ERROR|deadly signal' "$log" | cut -d: -f1 || true)
    if [ -n "$first" ]; then
        sed -n "${first},$((first + 60))p" "$log"
    else
        tail -n 40 "$log"
    fi
    local input
    while IFS= read -r input; do
        if [ -n "$input" ] && ! grep -qxF "$input" <<<"$before_list"; then
            echo "---- new input $input ($(wc -c <"$input") bytes), base64:"
            head -c 65536 "$input" | base64
        fi
    done < <(find "$crashes" -type f | sort)
    echo "----"
}

found=0
for target in "${targets[@]}"; do
    work="$build_dir/fuzz-work/$target"
    if [ -n "$runs" ]; then
        work="$build_dir/fuzz-work-fixed/$target"
        rm -rf "$work"
    fi
    crashes="fuzz/crashes/$target"
    log="$build_dir/fuzz-logs/$target.log"
    mkdir -p "$work" "$crashes"
    if [ -n "$runs" ]; then
        limit=(-runs="$runs" -seed=1)
    else
        limit=(-max_total_time="$seconds")
    fi
    options=("${limit[@]}" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048
             -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/")
    dictionary=$(dictionary_of "$target")
    if [ -n "$dictionary" ]; then
        options+=(-dict="$dictionary")
    fi
    before=$(find "$crashes" -type f | wc -l)
    before_list=$(find "$crashes" -type f | sort)
    start=$(date +%s)
    status=0
    "$build_dir/fuzz/vlfuzz_$target" "${options[@]}" "$work" "fuzz/corpus/$target" "$crashes" \
        >"$log" 2>&1 || status=$?
    elapsed=$(( $(date +%s) - start ))
    after=$(find "$crashes" -type f | wc -l)
    coverage=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 || true)
    if [ "$status" -ne 0 ] || [ "$after" -ne "$before" ]; then
        found=1
        echo "$target: ${elapsed}s, ${coverage:-no coverage line}, FOUND $((after - before)) new" \
             "input(s) in $crashes (exit $status, see $log)"
        report_finding "$log" "$crashes" "$before_list"
    else
        echo "$target: ${elapsed}s, ${coverage:-no coverage line}, nothing found"
    fi
done
exit "$found"
