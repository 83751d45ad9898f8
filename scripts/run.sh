#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and runs the vlhost runner on the
# example catalogue. Extra arguments replace the default ones.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build_dir=build/release
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build_dir" -j "$(nproc)"

# The shipped configuration files, where the runner looks by default (kept when present).
scripts/install-config.sh

if [ $# -eq 0 ]; then
    set -- data examples/catalogue.xml
fi
exec "$build_dir/host/app/vlhost" "$@"
