#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need,
# through sudo when not run as root. Does nothing when all are there.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libhidapi-dev libudev-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
)
if [[ "${1:-}" == "--test" ]]; then
  # libFuzzer comes with clang's runtime; nasm assembles a saved table;
  # poppler's pdftotext reads back the text of an exported key map.
  packages+=(clang libclang-rt-14-dev nasm poppler-utils)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
