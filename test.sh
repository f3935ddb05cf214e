#!/usr/bin/env bash
# Installs what is missing, builds under AddressSanitizer and UndefinedBehaviorSanitizer, checks the format, and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install.sh
echo "== format"
# The tracked sources in a git checkout; every source outside build/ in an unpacked source archive.
if [ -e .git ]; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$(find . \( -path ./build -o -path ./.git -o -name node_modules \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print | sort)
fi
if ! clang-format --dry-run --Werror $files; then
  echo "Some files are not formatted: run clang-format -i on them." >&2
  exit 1
fi
echo "== build"
[ -f build/asan/build.ninja ] || cmake --preset asan >/dev/null
cmake --build build/asan
echo "== tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
ctest --preset asan "$@"
echo "== real window"
tests/window/run.sh build/asan
