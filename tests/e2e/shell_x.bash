# Sourced by the shell's end-to-end scripts: an Xvfb of their own,
# the program under test, and helpers to find windows and read pixels.
bin=${NOLV_BINARY_DIR:?}/shell/nolvemarisca
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
app_pid=""

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [ -s "$work/app.err" ] && sed 's/^/  program: /' "$work/app.err" >&2; exit 1; }

# start_x [WxH]: the screen size, 1280x1024 unless given. Xvfb picks a free
# display itself (-displayfd), so parallel runs do not collide; it does not
# reset when the last program leaves (-noreset), so the next one finds it up.
start_x() {
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(tr -d ' \n' <"$work/display")"
      xdpyinfo >/dev/null 2>&1 && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "Xvfb did not start: $(tail -n 1 "$work/xvfb.log")"
}

# start_app args...: runs the program in the background, output in $work.
start_app() {
  "$bin" "$@" >"$work/app.out" 2>"$work/app.err" </dev/null &
  app_pid=$!
}

# wait_window "exact title" seconds: prints the window id.
wait_window() {
  local id
  for _ in $(seq 1 $(($2 * 5))); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

window_gone() {
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# wait_exit seconds: the program's exit code in $app_rc.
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

# geometry id: sets X Y WIDTH HEIGHT.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
}

# mean_brightness x y w h: mean grey level (0..1) of a part of the screen.
mean_brightness() {
  import -window root "$work/shot.png" 2>/dev/null || fail "no screenshot"
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage -colorspace Gray -format '%[fx:mean]' info:
}

# pixel x y: the screen pixel as srgb(r,g,b).
pixel() {
  import -window root "$work/shot.png" 2>/dev/null || fail "no screenshot"
  convert "$work/shot.png" -format "%[pixel:p{$1,$2}]" info:
}

is_white() {
  case "$1" in white|"srgb(255,255,255)"|"srgba(255,255,255,1)") return 0 ;; *) return 1 ;; esac
}

# click_dialog_units dialog-id x y: clicks a point given in dialog units
# (the setup dialog is 84 x 123 units).
click_dialog_units() {
  geometry "$1"
  xdotool mousemove $((X + WIDTH * $2 / 84)) $((Y + HEIGHT * $3 / 123))
  sleep 0.2
  xdotool click 1
  sleep 0.3
}

# Keys go to the window under the pointer (there is no window manager).
press_key() {
  geometry "$1"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
  sleep 0.2
  xdotool key "$2"
}
