#!/usr/bin/env bash
# Installs what is missing (clang with libFuzzer among it), builds everything once with clang,
# AddressSanitizer and UBSan (scripts/sanitizer-build.sh: the tests and the fuzz programs from
# the same objects), and runs every test (the fuzz targets' corpora and saved crashes among
# them); then runs every fuzz target of that build on a few thousand inputs from a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --fuzz

# The house format (.clang-format), checked in every source file of the tree (builds aside).
find . -path ./build -prune -o -path ./.git -prune -o \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0 | sort -z |
    xargs -0 clang-format --dry-run --Werror

build_dir=build/test
jobs=$(nproc)
scripts/sanitizer-build.sh --jobs "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"

# A fixed seed and count make the smoke run the same on every machine.
scripts/fuzz.sh --runs 3000 --jobs "$jobs"
