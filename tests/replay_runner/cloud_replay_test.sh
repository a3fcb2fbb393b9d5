#!/usr/bin/env bash
# A recorded run that presses a cloud button, and its replay, with a live save service on the
# loopback named by --service: neither run sends it a request (its access log stays empty, while a
# request of our own shows up there), both take the no-connection path, and the replay matches.
set -u
game=$1
tool=$2
server=$3
script=$4
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
problems() { grep -v '^\[[IDW]\] ' "$1"; }

"$server" serve --listen 127.0.0.1:0 --db "sqlite:$work/service.sqlite3" --access-log "$work/access.log" \
  2>"$work/server.err" &
server_pid=$!
port=
for _ in $(seq 100); do
  port=$(head -n 1 "$work/server.err" | sed -n 's/.*:\([0-9][0-9]*\)$/\1/p')
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "FAIL: the save service did not start: $(cat "$work/server.err")"
  exit 1
fi
url="http://127.0.0.1:$port"

# A profile past the main menu's tutorial pages whose attendance today is taken.
"$tool" prefs init --prefs "$work/prefs.db" >/dev/null || fail "prefs init"
for pref in "Attend_Date_Count int 1" "Now_Date_Day int $(date +%-d)" "Tutorial_Check0 int 1" \
  "Tutorial_Check1 int 1" "Tutorial_Check6 int 1" "Tutorial_Check7 int 1" "Tutorial_Check8 int 1"; do
  # shellcheck disable=SC2086
  "$tool" prefs set $pref --prefs "$work/prefs.db" >/dev/null || fail "prefs set $pref"
done

"$game" --script "$script" --scene 0_MainMenu --seed 3 --prefs "$work/prefs.db" --service "$url" \
  --record "$work/cloud.replay" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || fail "recorded run exited $code: $(problems "$work/err")"
[ "$(grep -c 'network requests refused' "$work/err")" -eq 1 ] ||
  fail "the recorded run does not say once that it refuses requests: $(cat "$work/err")"

"$game" --replay "$work/cloud.replay" --service "$url" >"$work/out" 2>"$work/err"
code=$?
[ $code -eq 0 ] || fail "replay exited $code: $(problems "$work/err")"
[ -z "$(problems "$work/err")" ] || fail "replay printed: $(problems "$work/err")"
[ "$(grep -c 'network requests refused' "$work/err")" -eq 1 ] ||
  fail "the replay does not say once that it refuses requests: $(cat "$work/err")"

[ -s "$work/access.log" ] && fail "the service was asked: $(cat "$work/access.log")"
# The service was there to be asked, and its log shows a request.
"$tool" cloud backup --prefs "$work/prefs.db" --service "$url" >/dev/null 2>&1
for _ in $(seq 50); do
  [ -s "$work/access.log" ] && break
  sleep 0.1
done
[ -s "$work/access.log" ] || fail "the service's access log shows no request of the tool either"

[ $failures -eq 0 ] && echo "PASS"
exit $failures
