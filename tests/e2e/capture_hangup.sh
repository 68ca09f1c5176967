#!/bin/bash
# A closed terminal (SIGHUP) ends a capture as SIGTERM does, at start-up,
# while it draws and while ffmpeg finishes or joins the video, with one
# worker and with four: one line, exit 1, every process it started gone, no
# file of its own left and an earlier output as it was. A capture killed
# outright (SIGKILL) takes its workers and encoders with it; what it leaves
# is removed by the next run of the same output, and nothing else is.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
pid=
seen=
# After a failure, nothing this test started is left running.
cleanup() {
  for p in $pid $seen; do kill -KILL "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
mkdir "$work/bin" "$work/out"

# The real ffmpeg, except at the last step of a video (the join of the
# pieces, or the one encoder of --jobs 1, which reads the sound on pipe:3):
# once that ffmpeg is done it says so and stands still until it is stopped.
cat > "$work/bin/ffmpeg" <<SH
#!/bin/sh
$(command -v ffmpeg) "\$@" || exit
case "\$*" in *concat*|*pipe:3*) touch "$work/last-step"; exec sleep 600 ;; esac
SH
chmod +x "$work/bin/ffmpeg"
with_fake=$work/bin:$PATH

earlier=$work/out/earlier.mkv
# Not the capture's: an rsync-style name, and one of a process that runs.
decoys=(".earlier.mkv.AbCd12" ".earlier.mkv.nolv-$$-AbCd12")

# start_capture JOBS TO_MS [PATH]: in the background ($pid), over the
# earlier file, with the stand-in ffmpeg unless PATH is given.
start_capture() {
  rm -rf "$work/out" "$work/last-step" && mkdir "$work/out"
  printf 'an earlier video' > "$earlier"
  for decoy in "${decoys[@]}"; do printf 'not ours' > "$work/out/$decoy"; done
  PATH=${3:-$with_fake} "$capture" -o "$earlier" --to "$2" --fps 10 --size 64x48 --jobs "$1" 2>"$work/err" &
  pid=$!
  seen=" "
}

# note_processes: every process below the capture now, added to $seen.
note_processes() {
  local queue=$pid p
  while [ -n "$queue" ]; do
    set -- $queue
    p=$1; shift; queue="$*"
    for child in $(ps -o pid= --ppid "$p" || true); do
      case "$seen" in *" $child "*) ;; *) seen="$seen$child " ;; esac
      queue="$queue $child"
    done
  done
}

# wait_for WHAT CONDITION...: up to 60 s, noting the processes meanwhile.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 600); do
    note_processes
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || fail "$what: the capture ended first: $(cat "$work/err")"
    sleep 0.1
  done
  fail "$what: not reached in 60 s"
}

started() { grep -q "^outline font:" "$work/err"; }
drawing_alone() { [ -n "$(find "$work/out" -name ".earlier.mkv.nolv-$pid-*" -size +0)" ]; }
drawing_in_pieces() {
  [ "$(ps -o pid= --ppid "$pid" | wc -l)" -ge 4 ] && [ -n "$(find "$work/out" -path '*pieces*' -name 'piece-*' -size +0)" ]
}
at_last_step() { [ -e "$work/last-step" ]; }

# all_gone NAME: every process noted has ended (within 3 s).
all_gone() {
  local p
  for p in $seen; do
    for _ in $(seq 30); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$p" 2>/dev/null || fail "$1: process $p ($(ps -o args= -p "$p")) outlived the capture"
  done
}

# untouched NAME: the earlier output and the decoys as they were.
untouched() {
  [ "$(cat "$earlier")" = "an earlier video" ] || fail "$1: the earlier output changed"
  for decoy in "${decoys[@]}"; do
    [ "$(cat "$work/out/$decoy" 2>/dev/null)" = "not ours" ] || fail "$1: $decoy was touched"
  done
}

# only_ours_left NAME: the folder holds the earlier output and the decoys, nothing else.
only_ours_left() {
  local want have
  want=$(printf '%s\n' earlier.mkv "${decoys[@]}" | sort)
  have=$(ls -A "$work/out" | sort)
  [ "$have" = "$want" ] || fail "$1: left $(echo $have)"
}

#      jobs  moment              condition          show end (ms)
cases=(1     start-up            started            60000
       1     mid-run             drawing_alone      60000
       1     "ffmpeg finishing"  at_last_step       2000
       4     start-up            started            60000
       4     mid-run             drawing_in_pieces  60000
       4     join                at_last_step       4000)
while [ ${#cases[@]} -gt 0 ]; do
  jobs=${cases[0]} moment=${cases[1]} condition=${cases[2]} to=${cases[3]}
  cases=("${cases[@]:4}")
  name="SIGHUP at $moment, --jobs $jobs"
  start_capture "$jobs" "$to"
  wait_for "$name" "$condition"
  note_processes
  signalled=$(now_ms)
  kill -HUP "$pid"
  # What it starts after the signal has to end too.
  while kill -0 "$pid" 2>/dev/null && [ $(( $(now_ms) - signalled )) -lt 10000 ]; do note_processes; sleep 0.02; done
  rc=0; wait "$pid" || rc=$?
  took=$(( $(now_ms) - signalled ))
  pid=
  [ "$rc" = 1 ] || fail "$name: exit $rc: $(cat "$work/err")"
  [ "$(grep -c '^nolvemarisca-capture:' "$work/err")" = 1 ] &&
    grep -q '^nolvemarisca-capture: interrupted.*earlier.mkv left as it was)$' "$work/err" ||
    fail "$name: $(grep '^nolvemarisca-capture:' "$work/err")"
  all_gone "$name"
  untouched "$name"
  only_ours_left "$name"
  echo "capture hangup: $name: exit 1 after $took ms, $(wc -w <<<"$seen") processes gone, nothing left"
done

# SIGKILL, which the capture cannot see: its workers and encoders (the real
# ffmpeg, no stand-in between) end with it; it leaves the hidden video and,
# with workers, the pieces folder; the next run of the same output removes
# them.
for jobs in 1 4; do
  name="SIGKILL mid-run, --jobs $jobs"
  start_capture "$jobs" 60000 "$PATH"
  if [ "$jobs" = 1 ]; then wait_for "$name" drawing_alone; else wait_for "$name" drawing_in_pieces; fi
  note_processes
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  all_gone "$name"
  untouched "$name"
  left=$(ls -A "$work/out" | grep '^\.earlier\.mkv\.nolv-' | grep -vc -- "-$$-" || true)
  [ "$left" = $(( jobs == 1 ? 1 : 2 )) ] || fail "$name: left $(ls -A "$work/out")"
  "$capture" -o "$earlier" --to 500 --fps 10 --size 64x48 --jobs 1 2>"$work/err" ||
    fail "$name: the next run failed: $(cat "$work/err")"
  grep -q "removed .earlier.mkv.nolv-.*, left by a capture that was killed" "$work/err" ||
    fail "$name: the next run said nothing of the leftovers: $(cat "$work/err")"
  want=$(printf '%s\n' earlier.mkv "${decoys[@]}" | sort)
  [ "$(ls -A "$work/out" | sort)" = "$want" ] || fail "$name: after the next run: $(ls -A "$work/out")"
  for decoy in "${decoys[@]}"; do [ "$(cat "$work/out/$decoy")" = "not ours" ] || fail "$name: $decoy changed"; done
  [ "$(ffprobe -v error -count_frames -select_streams v -show_entries stream=nb_read_frames -of csv=p=0 "$earlier")" = 5 ] ||
    fail "$name: the next run wrote no 5-frame video"
  echo "capture hangup: $name: $(wc -w <<<"$seen") processes gone with it, $left leftovers removed by the next run"
done
echo "capture hangup: ok"
