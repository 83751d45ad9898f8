#!/usr/bin/env bash
# Configures and builds the one sanitizer build of the tree in build/test: clang with
# AddressSanitizer and UBSan, every library also instrumented for libFuzzer
# (-fsanitize=fuzzer-no-link), so that the same objects make the tests, the replay programs and
# the libFuzzer programs, and the element index checking itself against a fresh walk of the
# document after every update (-DVL_CHECK_INDEX=ON). scripts/test.sh and scripts/fuzz.sh both
# build here.
#
#   scripts/sanitizer-build.sh [--jobs N] [TARGET...]    (default: every target, nproc jobs)
#
# Expects clang and libFuzzer installed (scripts/install-deps.sh --fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --jobs) jobs="$2"; shift 2 ;;
        -*) echo "usage: scripts/sanitizer-build.sh [--jobs N] [TARGET...]" >&2; exit 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done

build_dir=build/test
# Line tables are all the debug information a sanitizer's report needs (file, line and inlined
# frames of every stack): a tenth less compile time and a third smaller objects than -g.
# The benchmark programs are left out (VL_BENCHMARKS=OFF) but for the placed path's program,
# which ctest runs to check that the figures of docs/scale.md are not stale.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVL_FUZZ=ON -DVL_CHECK_INDEX=ON \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" -DVL_BENCHMARKS=OFF \
    >/dev/null
if [ ${#targets[@]} -eq 0 ]; then
    cmake --build "$build_dir" -j "$jobs"
    cmake --build "$build_dir" -j "$jobs" --target panels_placed_document_benchmark
else
    cmake --build "$build_dir" -j "$jobs" --target "${targets[@]}"
fi
