#!/usr/bin/env bash
# Installs what the build needs and is missing: Debian packages, then the picture set from npm.
# Works as root and through sudo; asks nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."

# apt as root: directly, or through sudo for anyone else.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "Installing needs root, and there is no sudo: run this once as root, or install sudo." >&2
    exit 1
  fi
}

packages=$(grep -v '^#' tools/setup/debian-packages.txt | grep -v '^$')
missing=()
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
# Node and npm, for the picture set only; Debian's when the machine has none.
command -v npm >/dev/null || missing+=(nodejs npm)
if ((${#missing[@]})); then
  echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
icons=build/npm/node_modules/@iconify-json/noto/icons.json
if [ ! -f "$icons" ]; then
  echo "Fetching the picture set (@iconify-json/noto 1.2.9)"
  mkdir -p build/npm
  npm install --prefix build/npm --no-package-lock --no-audit --no-fund --loglevel=error @iconify-json/noto@1.2.9
fi
