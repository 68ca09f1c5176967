# Sourced by the end-to-end scripts: starts a private Xvfb and stops it on exit.
#   start_xvfb   sets DISPLAY to a free display number
start_xvfb() {
  local n
  for n in $(seq 140 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 1 50); do
        xdpyinfo >/dev/null 2>&1 && { trap 'kill $XVFB_PID 2>/dev/null; wait $XVFB_PID 2>/dev/null' EXIT; return 0; }
        sleep 0.1
      done
      kill "$XVFB_PID" 2>/dev/null
    fi
  done
  echo "cannot start Xvfb" >&2
  return 1
}
