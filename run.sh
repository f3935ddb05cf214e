#!/usr/bin/env bash
# Installs what is missing, builds, and starts Word Garden. ./run.sh --help lists the options.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install.sh
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build build/release
if [[ " $* " == *" --help "* ]]; then
  exec build/release/bin/wordgarden --help
fi
exec build/release/bin/wordgarden "$@"
