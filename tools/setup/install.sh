#!/usr/bin/env bash
# Installs what the build needs and is missing: Debian packages, then the picture set from npm.
# Works as root and through sudo; asks nothing.
set -euo pipefail
cd "$(dirname "$0")/../.."

packages=$(grep -v '^#' tools/setup/debian-packages.txt | grep -v '^$')
missing=()
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Node and npm, for the picture set only; Debian's when the machine has none.
if ! command -v npm >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm
fi
icons=build/npm/node_modules/@iconify-json/noto/icons.json
if [ ! -f "$icons" ]; then
  echo "Fetching the picture set (@iconify-json/noto 1.2.9)"
  mkdir -p build/npm
  npm install --prefix build/npm --no-package-lock --no-audit --no-fund --loglevel=error @iconify-json/noto@1.2.9
fi
