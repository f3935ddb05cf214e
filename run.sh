#!/usr/bin/env bash
# Installs what is missing, builds, and starts Word Garden. ./run.sh --help lists the options.
# Without --account-url the member-account stand-in (tools/account_server) runs on the loopback address for as
# long as the app does, with its accounts, certificate and mail outbox in build/account-server/, and the app
# trusts that one certificate.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/install.sh
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build build/release
if [[ " $* " == *" --help "* ]]; then
  exec build/release/bin/wordgarden --help
fi
for arg in "$@"; do
  case "$arg" in
    --account-url | --account-url=*) exec build/release/bin/wordgarden "$@" ;;
  esac
done
if [ -n "${WORDGARDEN_ACCOUNT_URL:-}" ]; then
  exec build/release/bin/wordgarden "$@"
fi

data=build/account-server
mkdir -p "$data"
out=$(mktemp)
server=
stop_server() {
  if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
    kill "$server"
    wait "$server" 2>/dev/null || true
  fi
  rm -f "$out"
}
trap stop_server EXIT
trap 'exit 130' INT TERM
start_server() {
  build/release/bin/account_server --data "$data" --port "$1" >"$out" 2>&1 &
  server=$!
  for _ in $(seq 1 100); do
    grep -q '^listening on ' "$out" && return 0
    kill -0 "$server" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
# The usual port, or any free one when it is taken.
if ! start_server 8443; then
  wait "$server" 2>/dev/null || true
  start_server 0 || { cat "$out" >&2; exit 1; }
fi
url=$(sed -n 's/^listening on //p' "$out" | head -n 1)
echo "member-account stand-in at $url (mail outbox: $data/outbox)"
status=0
build/release/bin/wordgarden --account-url "$url" --ca-file "$data/cert.pem" "$@" || status=$?
exit "$status"
