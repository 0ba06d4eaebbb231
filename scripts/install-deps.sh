#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Veltrano and Corvesta need.
# Safe to run again: apt-get skips what is there already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  clang libclang-rt-14-dev clang-format
  libwxgtk3.2-dev
  libcairo2-dev libpango1.0-dev libjpeg62-turbo-dev
  fonts-liberation2
  libcurl4-openssl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool xclip imagemagick openbox x11-utils
  hershey-fonts-data
  python3 openssl
  python3-ezdxf hp2xx libxml2-utils librsvg2-bin ghostscript poppler-utils locales
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
