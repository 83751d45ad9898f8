#!/usr/bin/env bash
# Copies the plug-in's shipped configuration files into a vlhost profile folder (by default
# "$HOME/.vlhost", the runner's default; --profile DIR names another): VERSOLIN_Config.xml into
# the plug-in bundle's Resources folder and VL_NotDiff_cfg.xml and imageFilter.lst into the
# plug-in resources folder. A file already there is kept (it may hold the user's edits) unless
# --force is given.
set -euo pipefail
usage="usage: scripts/install-config.sh [--profile DIR] [--force]"

force=0
profile=
while [ $# -gt 0 ]; do
    case "$1" in
        --force) force=1 ;;
        --profile)
            if [ $# -lt 2 ] || [ -z "$2" ]; then
                echo "$usage" >&2
                exit 2
            fi
            profile=$2
            shift
            ;;
        *)
            echo "$usage" >&2
            exit 2
            ;;
    esac
    shift
done
if [ -z "$profile" ]; then
    if [ -z "${HOME:-}" ]; then
        echo "install-config: HOME is not set; give --profile DIR" >&2
        exit 1
    fi
    profile="$HOME/.vlhost"
fi
# The profile as an absolute path, named from the caller's folder.
case "$profile" in
    /*) ;;
    *) profile="$(pwd)/$profile" ;;
esac
cd "$(dirname "$0")/.."

install_file() {
    local source=$1 folder=$2
    local target="$folder/$(basename "$source")"
    mkdir -p "$folder"
    if [ "$force" -eq 1 ] || [ ! -e "$target" ]; then
        cp "$source" "$target"
        echo "installed $target"
    fi
}

install_file resources/bundle/Resources/VERSOLIN_Config.xml "$profile/bundle/Resources"
install_file resources/pluginResources/VL_NotDiff_cfg.xml "$profile/resources"
install_file resources/pluginResources/imageFilter.lst "$profile/resources"
