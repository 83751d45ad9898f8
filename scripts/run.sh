#!/usr/bin/env bash
# Installs what is missing, builds the runner and the plug-in module in the release
# configuration (nothing else) and runs the vlhost runner: first on the example catalogue
# (data), then the example session script (a layout made, saved and opened again on the
# stand-in host with the plug-in), whose files go to "out/example".
#
# Each run uses a fresh profile folder of its own (preferences, plug-in configuration, scratch
# files), removed afterwards, so two runs print the same lines and the user's own profile
# ($HOME/.vlhost) is never touched. Extra arguments replace the default runs and are passed to
# the runner as they are, run from the caller's folder (give --profile DIR to use a profile of
# your own; without it the runner uses $HOME/.vlhost).
set -euo pipefail
caller_dir=$(pwd)
cd "$(dirname "$0")/.."
repo_dir=$(pwd)

# The build's own lines (the install, cmake, ninja) go to standard error, so that standard
# output holds only what the runner prints: `scripts/run.sh run shelf.vls > out.txt`.
exec 3>&1 1>&2
scripts/install-deps.sh

build_dir=build/release
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
cmake --build "$build_dir" -j "$(nproc)" --target vlhost_runner vlplugin_module

runner="$repo_dir/$build_dir/runner/vlhost"
if [ $# -gt 0 ]; then
    # The configuration files go into the profile the arguments name (files there are kept).
    profile_args=()
    previous=
    for argument in "$@"; do
        if [ "$previous" = --profile ]; then
            profile_args=(--profile "$argument")
        fi
        previous=$argument
    done
    (cd "$caller_dir" && "$repo_dir/scripts/install-config.sh" "${profile_args[@]}" >/dev/null)
    cd "$caller_dir"
    exec "$runner" "$@" 1>&3 3>&-
fi
exec 1>&3 3>&-

profile=$(mktemp -d "${TMPDIR:-/tmp}/vlhost-profile.XXXXXX")
trap 'rm -rf "$profile"' EXIT
# The shipped configuration files, where the runner looks in that profile.
scripts/install-config.sh --profile "$profile" >/dev/null

rm -rf out/example
"$runner" data examples/catalogue.xml --profile "$profile"
echo
"$runner" run examples/layout.vls --profile "$profile" --out out/example
