#!/usr/bin/env bash
# Installs what is missing, builds under AddressSanitizer and UndefinedBehaviorSanitizer, checks the format and
# clang-tidy's findings, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install.sh
echo "== format"
# The tracked sources in a git checkout; every source outside build/ in an unpacked source archive.
if [ -e .git ]; then
  files=$(git ls-files '*.cpp' '*.h')
  jsonnet_files=$(git ls-files '*.jsonnet' '*.libsonnet')
else
  sources() { find . \( -path ./build -o -path ./.git -o -name node_modules \) -prune -o \( "$@" \) -type f -print | sort; }
  files=$(sources -name '*.cpp' -o -name '*.h')
  jsonnet_files=$(sources -name '*.jsonnet' -o -name '*.libsonnet')
fi
if ! clang-format --dry-run --Werror $files; then
  echo "Some files are not formatted: run clang-format -i on them." >&2
  exit 1
fi
unformatted=$(printf '%s\n' $jsonnet_files | xargs -P 8 -I{} sh -c 'jsonnetfmt --test "$1" >/dev/null 2>&1 || echo "$1"' _ {})
if [ -n "$unformatted" ]; then
  echo "Some Jsonnet files are not formatted: run jsonnetfmt -i on them:" >&2
  echo "$unformatted" >&2
  exit 1
fi
# The layers see only the layers below them through the build's include folders; a relative include would pass
# around that.
if grep -n -E '^\s*#\s*include\s*"\.\./' $files; then
  echo "Include files by their path from src/, not by a relative path." >&2
  exit 1
fi
echo "== build"
[ -f build/asan/build.ninja ] || cmake --preset asan >/dev/null
cmake --build build/asan
echo "== tidy"
# Every source in continuous integration (or with WG_TIDY_ALL=1); otherwise the sources that differ from main,
# so a change is checked where it was made.
if [ -n "${CI:-}" ] || [ "${WG_TIDY_ALL:-0}" = 1 ] || [ ! -e .git ]; then
  TIDY_BUILD=build/asan TIDY_JOBS=8 tools/tidy.sh
else
  base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
  changed=()
  for f in $(git diff --name-only "$base" -- 'src/*.cpp' 'src/*.h' 'tools/*.cpp' 'tools/*.h'); do
    [ -f "$f" ] || continue
    # A header is checked through the source of the same name.
    [[ $f == *.h && -f ${f%.h}.cpp ]] && f=${f%.h}.cpp
    [[ $f == *.cpp ]] && changed+=("$f")
  done
  if ((${#changed[@]})); then
    TIDY_BUILD=build/asan TIDY_JOBS=8 tools/tidy.sh -- $(printf '%s\n' "${changed[@]}" | sort -u)
  else
    echo "no sources differ from main"
  fi
fi
echo "== tests"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
ctest --preset asan "$@"
echo "== real window"
tests/window/run.sh build/asan
