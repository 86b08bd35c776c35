#!/usr/bin/env bash
# Installs the Debian packages the game needs, when missing; `tests` and `bench` add what the
# test suites and the benchmarks need.
# Usage: install-deps.sh [tests] [bench]
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  fonts-liberation2 fonts-wine fonts-dejavu-core
  libxcb1-dev xvfb x11-utils
)
for part in "$@"; do
  case $part in
    tests) packages+=(libgtest-dev libgmock-dev) ;;
    bench) packages+=(libbenchmark-dev) ;;
    *)
      echo "install-deps.sh: unknown part '$part' (tests, bench)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
