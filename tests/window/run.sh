#!/usr/bin/env bash
# The start-up road in a real window under Xvfb, driven by xdotool: consent, policy page and back, agree, splash,
# Home; a second start skips consent; refusing quits and stores nothing; installed, the program starts from
# anywhere. Button places come from the headless player at the same size, so the test follows the layout.
set -euo pipefail
build=${1:-build/asan}
bin=$build/bin
work=$(mktemp -d)
display=:$((90 + RANDOM % 9))
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display

# Where a touchable is, at 1280 x 720, in a given scene and data folder.
place() {  # scene name data-dir
  printf 'until %s 20\nstate\n' "$1" |
    "$bin/wordgarden-drive" --data-dir "$3" --size 1280x720 2>/dev/null | tail -n 1 |
    python3 -c "import json,sys; s=json.load(sys.stdin); t=[t for t in s['touchables'] if t['name']=='$2'][0]; print(int(t['x']), int(t['y']))"
}

start_app() {  # data-dir log
  "$bin/wordgarden" --data-dir "$1" --size 1280x720 --verbose >"$2" 2>&1 &
  app=$!
  xdotool search --sync --onlyvisible --name "Word Garden" >/dev/null
}

wait_for() {  # pattern log [seconds]
  for _ in $(seq $((${3:-20} * 10))); do grep -q "$1" "$2" && return 0; sleep 0.1; done
  echo "window test: '$1' never appeared" >&2
  tail -n 20 "$2" >&2
  exit 1
}

click() { xdotool mousemove "$1" "$2" click 1; sleep 0.4; }

stored() {  # data-dir key
  python3 - "$1/preferences.sqlite" "$2" <<'PY'
import sqlite3, sys
try:
    row = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key=?", (sys.argv[2],)).fetchone()
    print(row[0] if row else "")
except Exception:
    print("")
PY
}

probe=$work/probe
yes_at=$(place PrivateTip btnYes "$probe")
no_at=$(place PrivateTip btnNo "$probe")
link_at=$(place PrivateTip T3 "$probe")
back_at=$(printf 'until PrivateTip\ntap T3\nuntil PrivatePage\nstate\n' | "$bin/wordgarden-drive" --data-dir "$probe" --size 1280x720 2>/dev/null |
  tail -n 1 | python3 -c "import json,sys; s=json.load(sys.stdin); t=[t for t in s['touchables'] if t['name']=='btnClose'][0]; print(int(t['x']), int(t['y']))")

echo "window test: consent, policy page and back, agree"
data=$work/data
start_app "$data" "$work/first.log"
wait_for "scene PrivateTip" "$work/first.log"
sleep 1
click $link_at
wait_for "scene PrivatePage" "$work/first.log"
sleep 1
click $back_at
wait_for "scene PrivateTip" "$work/first.log"
[ "$(grep -c 'scene PrivateTip' "$work/first.log")" -ge 2 ] || { echo "window test: did not return to the consent" >&2; exit 1; }
sleep 1
click $yes_at
wait_for "scene SplashScreen" "$work/first.log"
wait_for "scene Home" "$work/first.log"
[ "$(stored "$data" AgreeUserPrivate)" = 1 ] || { echo "window test: consent was not stored" >&2; exit 1; }
kill "$app"; wait "$app" 2>/dev/null || true

echo "window test: a second start skips consent"
start_app "$data" "$work/second.log"
wait_for "scene Home" "$work/second.log"
if grep -q "consent asked" "$work/second.log"; then echo "window test: consent shown again" >&2; exit 1; fi
kill "$app"; wait "$app" 2>/dev/null || true

echo "window test: refusing quits and stores nothing"
fresh=$work/fresh
start_app "$fresh" "$work/refuse.log"
wait_for "scene PrivateTip" "$work/refuse.log"
sleep 1
click $no_at
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "window test: No did not quit" >&2; exit 1; fi
[ -z "$(stored "$fresh" AgreeUserPrivate)" ] || { echo "window test: refusing stored consent" >&2; exit 1; }
echo "window test: installed, it runs from anywhere"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
[ -f "$work/prefix/share/applications/wordgarden.desktop" ] && [ -f "$work/prefix/share/icons/hicolor/scalable/apps/wordgarden.svg" ] ||
  { echo "window test: no desktop entry or icon" >&2; exit 1; }
(cd / && "$work/prefix/bin/wordgarden" --data-dir "$work/installed" --verbose >"$work/installed.log" 2>&1) &
app=$!
wait_for "first frame" "$work/installed.log"
kill "$app"; wait "$app" 2>/dev/null || true
echo "window test: frames drawn in parts show what the same frames drawn whole show, with or without shaders"
# A scene at rest over layers kept from before, one whose cards come and go, and a pulsing button; each frame
# read back from the X server against the same frame drawn whole.
for shaders in 1 0; do
  SDL_RENDER_OPENGL_SHADERS=$shaders "$bin/wordgarden-bench" --check-window --scenes Ha_Eat,Card_Net,Home \
    >"$work/check-$shaders.log" 2>&1 ||
    { echo "window test: a frame drawn in parts differs (OpenGL shaders: $shaders)" >&2; grep -E 'frames drawn|needs' "$work/check-$shaders.log" >&2; exit 1; }
done
echo "window test: 5 passed, 0 failed"
