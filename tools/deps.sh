#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need,
# through sudo when not run as root. Does nothing when all are there.
#
#   tools/deps.sh [--test] [--package [--check]]
#       --test adds what tools/test needs, the package's tools and checks
#       included; --package what tools/package needs, --check what its
#       checks need.
set -euo pipefail

# xkb-data holds the keyboard layouts and, in /usr/share/locale, the
# catalogues (xkeyboard-config.mo) that name them in German and French.
packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libhidapi-dev libudev-dev fonts-dejavu-core
  libxkbcommon-dev libxkbregistry-dev xkb-data libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
test=false package=false check=false
for arg in "$@"; do
  case $arg in
    --test) test=true package=true check=true ;;
    --package) package=true ;;
    --check) check=true ;;
    *) echo "usage: tools/deps.sh [--test] [--package [--check]]" >&2; exit 2 ;;
  esac
done
if $test; then
  # libFuzzer comes with clang's runtime; nasm assembles a saved table;
  # poppler's pdftotext reads back the text of an exported key map;
  # bash-completion runs the tool's completion in its test; strace injects
  # faults into the tool's writes; git runs the tool as its textconv and
  # external diff; qemu boots Debian's kernel with busybox, udevd and chips
  # emulated on uhid for the download's kernel test.
  packages+=(clang libclang-rt-14-dev nasm poppler-utils bash-completion strace git
    qemu-system-x86 busybox-static udev)
fi
if $package; then
  # dpkg-shlibdeps finds the package's dependencies from the binaries.
  packages+=(dpkg-dev)
fi
if $check; then
  # The package's checks: lintian, the menu entry, the AppStream metadata.
  packages+=(lintian desktop-file-utils appstream)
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
