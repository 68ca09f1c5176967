# Sourced by the end-to-end scripts: starts a private Xvfb and stops it on exit.
#   start_xvfb   sets DISPLAY to a display of its own
start_xvfb() {
  # Xvfb picks a free display itself and writes its number to fd 3, so
  # scripts running at the same time never race for one. -noreset: a
  # program started just as the previous one left finds the server up, not
  # resetting.
  local number_file
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do
    if [ -s "$number_file" ]; then
      export DISPLAY=":$(tr -d ' \n' <"$number_file")"
      if xdpyinfo >/dev/null 2>&1; then
        rm -f "$number_file"
        trap 'kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null' EXIT
        return 0
      fi
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill "$XVFB_PID" 2>/dev/null
  rm -f "$number_file"
  echo "cannot start Xvfb" >&2
  return 1
}

# message_boxes: the ids of the show's message boxes on the display:
# top-level windows named like the show, without the show window's class.
message_boxes() {
  xwininfo -root -tree 2>/dev/null | awk '/Nolvemarisca/ && !/"nolvemarisca"/ {print $1}'
}

# dismiss_message_boxes PID: while PID runs (at most 20 s), answers the
# program's message boxes with Escape: OK in a start-up failure box, Quit
# in a question.
dismiss_message_boxes() {
  local pid=$1
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || return 0
    message_boxes | while read -r box; do
      xdotool key --window "$box" Escape 2>/dev/null || true
    done
    sleep 0.2
  done
}
