# Sourced by the faults_*.sh scripts: a private Xvfb, the program in the
# background with its output kept, and waits with a time limit.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bin=${NOLV_BINARY_DIR:?}/shell/nolvemarisca
. "$here/xvfb.sh"
work=$(mktemp -d)
app_pid=""

faults_cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  rm -rf "$work"
}
trap 'faults_cleanup; [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null' EXIT

fail() { echo "FAIL: $*" >&2; [ -s "$work/app.err" ] && sed 's/^/  program: /' "$work/app.err" >&2; exit 1; }

start_display() {
  start_xvfb || fail "no Xvfb"
  # start_xvfb set its own EXIT trap: keep ours, which also stops the server.
  trap 'faults_cleanup; kill "$XVFB_PID" 2>/dev/null' EXIT
}

# start_app args...: the program in the background (environment as exported).
start_app() {
  "$bin" "$@" >"$work/app.out" 2>"$work/app.err" </dev/null &
  app_pid=$!
}

# wait_for_window "title regex" seconds: the first visible window whose
# name matches, printed as its id.
wait_for_window() {
  local id
  for _ in $(seq 1 $(($2 * 10))); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# wait_for_line "text" seconds: waits until the program's stderr holds text.
wait_for_line() {
  for _ in $(seq 1 $(($2 * 10))); do
    grep -qF "$1" "$work/app.err" 2>/dev/null && return 0
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# wait_exit seconds: the exit code in $app_rc; fails when the program is
# still running after that long (and then kills it).
wait_exit() {
  for _ in $(seq 1 $(($1 * 10))); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end within $1 s"
  app_rc=0
  wait "$app_pid" || app_rc=$?
  app_pid=""
}
