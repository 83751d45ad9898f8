#!/usr/bin/env bash
# Copies the plug-in's shipped configuration files to where the vlhost runner looks by default:
# VERSOLIN_Config.xml into the plug-in bundle's Resources folder and VL_NotDiff_cfg.xml into the
# plug-in resources folder, both under "$HOME/.vlhost". A file already there is kept (it may hold
# the user's edits) unless --force is given.
set -euo pipefail
cd "$(dirname "$0")/.."

force=0
if [ "${1:-}" = "--force" ]; then
    force=1
elif [ $# -gt 0 ]; then
    echo "usage: scripts/install-config.sh [--force]" >&2
    exit 2
fi
if [ -z "${HOME:-}" ]; then
    echo "install-config: HOME is not set" >&2
    exit 1
fi

install_file() {
    local source=$1 folder=$2
    local target="$folder/$(basename "$source")"
    mkdir -p "$folder"
    if [ "$force" -eq 1 ] || [ ! -e "$target" ]; then
        cp "$source" "$target"
        echo "installed $target"
    fi
}

install_file resources/bundle/Resources/VERSOLIN_Config.xml "$HOME/.vlhost/bundle/Resources"
install_file resources/pluginResources/VL_NotDiff_cfg.xml "$HOME/.vlhost/resources"
install_file resources/pluginResources/imageFilter.lst "$HOME/.vlhost/resources"
