#!/usr/bin/env bash
# --frame-times: the show's last two seconds, by itself to the end, leave a
# header and a line per frame: rising show times, positive frame times
# that add up to the run's length, the last scene's name and then none.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${NOLV_BINARY_DIR:?}
. "$here/xvfb.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' RETURN
fail() { echo "FAIL: $*"; exit 1; }

start_xvfb
"$bin/shell/nolvemarisca" --no-dialog --windowed --no-music --start 243000 --report-time \
  --frame-times "$work/times.txt" 2>"$work/stderr.txt" || fail "the show failed: $(cat "$work/stderr.txt")"
frames=$(sed -n 's/.*, \([0-9]*\) frames,.*/\1/p' "$work/stderr.txt")
[ "$(head -1 "$work/times.txt")" = "$(printf '# show_ms\tframe_ms\tscenes')" ] || fail "no header"
[ "$(($(wc -l <"$work/times.txt") - 1))" = "$frames" ] || fail "not a line for each of the $frames frames"
awk -F'\t' 'NR > 1 {
    if (NF != 3 || $1 !~ /^[0-9]+$/ || $2 !~ /^[0-9]+\.[0-9][0-9][0-9]$/) { print "bad line " NR ": " $0; exit 1 }
    if (NR > 2 && $1 < t) { print "show time goes back at line " NR; exit 1 }
    if ($2 <= 0) { print "frame time not positive at line " NR; exit 1 }
    want = $1 <= 244000 ? "streak swarm" : "-"
    if ($3 != want) { print "line " NR ": scenes \"" $3 "\", not \"" want "\""; exit 1 }
    t = $1; sum += $2; last = $1
  }
  END {
    # From the first frame at 243000 ms to the end of the last one, past 245000.
    if (last <= 244999 || sum < 1900 || sum > 2600) { print "frames cover " sum " ms up to " last; exit 1 }
    printf "frame times: %d frames over %.0f ms\n", NR - 1, sum
  }' "$work/times.txt" || fail "frame times"

# A record that cannot be made stops the start-up with a message (and a
# box, answered here) before any window opens.
"$bin/shell/nolvemarisca" --no-dialog --windowed --no-music --frame-times "$work/no/such/folder" \
  2>"$work/err" </dev/null &
pid=$!
dismiss_message_boxes "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -eq 1 ] || fail "an unwritable record: exit $rc"
grep -q "cannot write $work/no/such/folder" "$work/err" || fail "unclear: $(cat "$work/err")"
echo "show frame times: ok"
