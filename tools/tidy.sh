#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over src/ and tools/, using the compile commands of the release
# build (or of the build folder in TIDY_BUILD). Extra arguments go to run-clang-tidy, for example
# `tools/tidy.sh -fix` or a narrower file pattern after `--`: `tools/tidy.sh -- src/engine/`. Exits non-zero when a check finds something.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${TIDY_BUILD:-build/release}
[ -f "$build/compile_commands.json" ] || cmake --preset "$(basename "$build")" >/dev/null
jobs=${TIDY_JOBS:-4}
args=()
files=("$root/(src|tools)/")
while [ $# -gt 0 ]; do
  if [ "$1" = "--" ]; then
    shift
    files=()
    for f in "$@"; do files+=("$root/$f"); done
    break
  fi
  args+=("$1")
  shift
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy-16 -p "$build" -j "$jobs" -quiet ${args[@]+"${args[@]}"} "${files[@]}" >"$log" 2>&1 || status=$?
# Keep the findings and drop the per-file chatter.
grep -v -E '^(clang-tidy-16 |[0-9]+ warnings? (and [0-9]+ errors? )?generated\.|Suppressed [0-9]+ warnings|Use -header-filter)' "$log" || true
if [ "$status" -ne 0 ] || grep -q -E ': (warning|error): ' "$log"; then
  echo "tidy: findings above" >&2
  exit 1
fi
echo "tidy: clean"
