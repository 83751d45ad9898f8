#!/usr/bin/env bash
# Installs what is missing (clang with libFuzzer among it), builds everything with AddressSanitizer
# and UBSan, and runs every test (the fuzz targets' corpora and saved crashes among them); then runs
# every fuzz target on a few thousand inputs from a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --fuzz

# The house format (.clang-format), checked in every source file of the tree (builds aside).
find . -path ./build -prune -o -path ./.git -prune -o \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0 | sort -z |
    xargs -0 clang-format --dry-run --Werror

build_dir=build/test
jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVL_SANITIZE=ON
cmake --build "$build_dir" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"

# The smoke run needs clang's libFuzzer; a fixed seed and count make it the same run on every
# machine. The install above brings clang; the probe still guards a machine where it is broken.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$probe/probe.cpp"
if command -v clang++ >/dev/null &&
   clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    scripts/fuzz.sh --runs 3000 --jobs "$jobs"
else
    echo "test: clang with libFuzzer is not installed, so the fuzz targets had no smoke run"
fi
