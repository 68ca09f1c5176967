#!/usr/bin/env bash
# Without a usable face for "Tahoma" the start-up ends with a message that
# names the font and a non-zero exit, never a crash: once with no font at
# all, once with only a font that lacks the Latin letters (Marlett). The
# program runs in a mount namespace where Wine's font folder is empty, with
# fontconfig pointed at a folder of the case's own.
. "$(dirname "$0")/faults_common.bash"
unshare -rm true 2>/dev/null || { echo "SKIP: no user and mount namespaces here (unshare -rm)"; exit 0; }
marlett=/usr/share/wine/fonts/marlett.ttf
[ -f "$marlett" ] || fail "no $marlett (fonts-wine)"
start_display

# run_case name: the program with fontconfig on $work/name/fonts only.
run_case() {
  local dir="$work/$1"
  cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$dir/fonts</dir>
  <cachedir>$dir/cache</cachedir>
</fontconfig>
CONF
  mkdir -p "$work/empty"
  FONTCONFIG_FILE="$dir/fonts.conf" unshare -rm bash -c '
    for d in /usr/share/wine/fonts /usr/lib/wine/fonts /usr/share/fonts/wine /opt/wine-stable/share/wine/fonts; do
      [ -d "$d" ] && { mount --bind "$0" "$d" || exit 97; }
    done
    exec "$@"' "$work/empty" "$bin" --no-dialog --windowed --no-music >"$work/app.out" 2>"$work/app.err" </dev/null &
  app_pid=$!
  wait_for_line "font" 60 || { wait_exit 5; fail "$1: no message about the font (exit $app_rc)"; }
  # The message is also shown in a box: answer it.
  dismiss_message_boxes "$app_pid"
  wait_exit 10
  [ "$app_rc" -ne 97 ] || fail "$1: could not hide Wine's fonts"
  [ "$app_rc" -ne 0 ] || fail "$1: exit code 0 without a font"
  [ "$app_rc" -lt 128 ] || fail "$1: the program crashed (exit $app_rc)"
  grep -q 'no usable font for "Tahoma"' "$work/app.err" || fail "$1: the message does not name Tahoma"
  grep -q 'fonts-wine' "$work/app.err" || fail "$1: the message does not say what to install"
  echo "$1: exit $app_rc: $(head -n 1 "$work/app.err")"
  # --version says the same instead of naming faces, and still succeeds.
  version=$(FONTCONFIG_FILE="$dir/fonts.conf" unshare -rm bash -c '
    mount --bind "$0" /usr/share/wine/fonts && exec "$@"' "$work/empty" "$bin" --version) ||
    fail "$1: --version failed"
  echo "$version" | grep -q 'fonts: no usable font for "Tahoma"' || fail "$1: --version printed: $version"
}

mkdir -p "$work/no_font/fonts" "$work/no_latin/fonts"
echo "not a font" >"$work/no_font/fonts/readme.txt"
echo "not a font either" >"$work/no_font/fonts/broken.ttf"
run_case no_font
cp "$marlett" "$work/no_latin/fonts/"
run_case no_latin
echo ok
