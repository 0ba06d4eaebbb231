#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Veltrano and Corvesta need.
# Safe to run again: apt-get skips what is there already.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  clang-16 libclang-rt-16-dev lld-16 clang-format
  libwxgtk3.2-dev
  libcairo2-dev libpango1.0-dev libfontconfig-dev libjpeg62-turbo-dev
  fonts-liberation2
  libcurl4-openssl-dev
  libpodofo-dev
  libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool xclip imagemagick openbox x11-utils
  hershey-fonts-data
  python3 openssl
  python3-ezdxf hp2xx libxml2-utils librsvg2-bin ghostscript poppler-utils qpdf locales
  libtinygltf-dev assimp-utils
)
# Node.js runs the Khronos glTF validator of the 3-D model tests; a Node.js of the system's own
# (another packager's, with its npm) is kept.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The Polish locale: the toolkit's file and print dialogs of the Polish program speak Polish
# where the system has it, and the GUI checks run the Polish program in it.
if ! locale -a 2>/dev/null | grep -qix 'pl_PL\.utf-\?8'; then
  if [ -f /etc/locale.gen ] && command -v locale-gen >/dev/null; then
    $SUDO sed -i 's/^# *\(pl_PL\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^pl_PL\.UTF-8 UTF-8' /etc/locale.gen ||
      echo 'pl_PL.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen
  fi
fi

# The Khronos glTF validator (npm's gltf-validator) for the 3-D model tests, in the checkout's
# own folder, never globally: tests/export runs it from .deps/gltf-validator.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
validator_version="2.0.0-dev.3.10"
validator="$root/.deps/gltf-validator"
if ! grep -qs "\"version\": *\"$validator_version\"" \
    "$validator/node_modules/gltf-validator/package.json"; then
  mkdir -p "$validator"
  # Without the registry the build goes on; the model tests then say what is missing.
  npm install --prefix "$validator" --no-audit --no-fund --loglevel=error \
    "gltf-validator@$validator_version" ||
    echo "install-deps.sh: gltf-validator not installed into $validator" >&2
fi
