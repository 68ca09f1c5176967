#!/usr/bin/env bash
# The show, the capture tool and xmrender follow one command-line
# convention: exit 0 for success, 1 for a failure, 2 for a usage error with
# one line that points at --help; --version everywhere; "--opt=value"
# wherever "--opt value" works; -q leaves only errors on stderr.
set -uo pipefail
bin=${NOLV_BINARY_DIR:?}
show="$bin/shell/nolvemarisca"
capture="$bin/tools/capture/nolvemarisca-capture"
xmrender="$bin/tools/xmrender/xmrender"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
failures=0

# check PROGRAM STATUS STDERR_PATTERN STDOUT_PATTERN ARGS...: runs PROGRAM
# without a display; its exit status must be STATUS, its stderr must match
# the extended regex STDERR_PATTERN line for line ("" for nothing at all)
# and its stdout's first line STDOUT_PATTERN ("" for nothing).
check() {
  local program=$1 want=$2 err_pattern=$3 out_pattern=$4; shift 4
  local name; name=$(basename "$program")
  local rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$program" "$@" >"$work/out" 2>"$work/err" </dev/null || rc=$?
  local problem=""
  [ "$rc" -eq "$want" ] || problem="exit status $rc, not $want"
  if [ -z "$err_pattern" ]; then
    [ ! -s "$work/err" ] || problem="$problem; stderr not empty"
  else
    [ "$(grep -c '' "$work/err")" -eq 1 ] || problem="$problem; $(grep -c '' "$work/err") lines on stderr"
    grep -Eq "^$err_pattern\$" "$work/err" || problem="$problem; stderr does not match $err_pattern"
  fi
  if [ -z "$out_pattern" ]; then
    [ ! -s "$work/out" ] || problem="$problem; stdout not empty"
  else
    head -n 1 "$work/out" | grep -Eq "^$out_pattern\$" || problem="$problem; stdout does not start with $out_pattern"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: $name $*: ${problem#; }"
    sed 's/^/  stderr: /' "$work/err" | head -n 5
    failures=$((failures + 1))
  else
    echo "ok: $name $* -> $rc"
  fi
}

version='[0-9]+\.[0-9]+\.[0-9]+'
for program in "$show" "$capture" "$xmrender"; do
  name=$(basename "$program")
  see="\\(see $name --help\\)"
  check "$program" 0 "" "usage: $name.*" --help
  check "$program" 0 "" "usage: $name.*" -h
  check "$program" 0 "" "$name $version" --version
  check "$program" 2 "$name: unknown option --loud $see" "" --loud
  check "$program" 2 "$name: unknown option --loud $see" "" --loud=yes
  check "$program" 2 "$name: --help takes no value $see" "" --help=yes
done
check "$show" 2 "nolvemarisca: unexpected argument \"extra\" \(see nolvemarisca --help\)" "" extra
check "$capture" 2 "nolvemarisca-capture: unexpected argument \"extra\" \(see nolvemarisca-capture --help\)" "" -o x.mp4 extra
check "$xmrender" 2 "xmrender: -o names the WAV of one input; without it each input gets INPUT.xm.wav \(see xmrender --help\)" "" a.xm b.xm -o x.wav

# -q takes the font lines from --version.
check "$show" 0 "" "nolvemarisca $version" -q --version
check "$capture" 0 "" "nolvemarisca-capture $version" --quiet --version
[ "$("$show" -q --version | wc -l)" -eq 1 ] || { echo "FAIL: nolvemarisca -q --version prints more than one line"; failures=$((failures + 1)); }

# A value after "=" or as the next argument, the same either way.
check "$show" 2 "nolvemarisca: unknown size '800x600' .* \\(see nolvemarisca --help\\)" "" --size=800x600
check "$show" 2 "nolvemarisca: unknown size '800x600' .* \\(see nolvemarisca --help\\)" "" --size 800x600
check "$show" 2 "nolvemarisca: --start needs .* \\(see nolvemarisca --help\\)" "" --start
check "$capture" 2 "nolvemarisca-capture: --fps wants .*\"0\" \\(see nolvemarisca-capture --help\\)" "" --png-at=0 --png-dir=d --fps=0
check "$capture" 2 "nolvemarisca-capture: --png-dir needs .* \\(see nolvemarisca-capture --help\\)" "" --png-at 0 --png-dir
check "$xmrender" 2 "xmrender: --seconds needs .* \\(see xmrender --help\\)" "" --embedded -o x.wav --seconds=-1

# Failures are status 1 with one line.
check "$show" 1 "nolvemarisca: .*no display found.*" "" --no-dialog --size=1280x1024 --no-music
check "$capture" 1 "nolvemarisca-capture: .*$work/none.*" "" --png-at=0 --png-dir="$work/none"
check "$xmrender" 1 "xmrender: $work/none.xm: No such file or directory" "" "$work/none.xm" --output="$work/none.wav"

# Successful runs with every value after "=" and -q: nothing on stderr.
check "$xmrender" 0 "" "" --embedded --seconds=0.5 --output="$work/half.wav" -q
[ "$(stat -c %s "$work/half.wav")" -eq $((44 + 22050 * 4)) ] || { echo "FAIL: --seconds=0.5 gave $(stat -c %s "$work/half.wav") bytes"; failures=$((failures + 1)); }
mkdir "$work/stills"
check "$capture" 0 "" "" --png-at=500 --png-dir="$work/stills" --size=64x48 --fps=10 -q
[ -s "$work/stills/frame-500.png" ] || { echo "FAIL: no still from the = form"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all agree"
