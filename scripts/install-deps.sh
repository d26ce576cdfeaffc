#!/usr/bin/env bash
# Installs the Debian packages Tintwell needs, only those missing.
#   install-deps.sh run    what building and running under Wine needs
#   install-deps.sh test   that, plus the test frameworks and tools
set -euo pipefail

mode=${1:-test}
packages=(cmake make g++-mingw-w64-x86-64-posix wine64 fonts-wine fonts-wqy-microhei xvfb openbox xdotool x11-xserver-utils x11-utils)
if [ "$mode" = test ]; then
  packages+=(g++ libgtest-dev libbenchmark-dev xclip imagemagick clang libclang-rt-14-dev strace)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || {
    echo "Installing packages needs root: run $0 as root once, or install sudo." >&2
    exit 1
  }
  sudo=sudo
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
