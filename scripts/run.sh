#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and runs the vlhost runner: first
# on the example catalogue (data), then the example session script (a layout made, saved and
# opened again on the stand-in host with the plug-in). Extra arguments replace the default
# runs and are passed to the runner; relative paths among them are read from the caller's folder.
set -euo pipefail
caller_dir=$(pwd)
cd "$(dirname "$0")/.."
repo_dir=$(pwd)

scripts/install-deps.sh

build_dir=build/release
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" -j "$(nproc)"

# The shipped configuration files, where the runner looks by default (kept when present).
scripts/install-config.sh

runner="$repo_dir/$build_dir/host/app/vlhost"
if [ $# -gt 0 ]; then
    cd "$caller_dir"
    exec "$runner" "$@"
fi
"$runner" data examples/catalogue.xml
echo
"$runner" run examples/layout.vls
