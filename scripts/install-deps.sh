#!/usr/bin/env bash
# Installs the Debian packages the build needs, asking apt only when one is missing.
# With --fuzz also clang and its runtime libraries (libFuzzer), which the sanitizer build of the
# tests and fuzzing need (scripts/test.sh, scripts/fuzz.sh).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    libexpat1-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libboost-dev libboost-filesystem-dev libboost-date-time-dev
    libxlsxwriter-dev libzip-dev python3-openpyxl python3-pil
    libcairo2-dev libstb-dev libtiff-dev libjpeg62-turbo-dev
    fonts-dejavu-core
    zip unzip poppler-utils
    clang-format lld
)
if [ "${1:-}" = "--fuzz" ]; then
    packages+=(clang libclang-rt-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
