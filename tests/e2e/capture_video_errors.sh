#!/bin/bash
# nolvemarisca-capture -o fails in one line with a non-zero exit, leaves no
# file of its own behind and an existing output as it was: ffmpeg missing,
# failing, stopping early or ending with 0 before it read everything, an
# output it cannot write, a full disk, a size or name the codec cannot take.
set -euo pipefail
capture="$NOLV_BINARY_DIR/tools/capture/nolvemarisca-capture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# expect_failure PATTERN COMMAND...: non-zero exit (left in rc), one
# message line that matches.
expect_failure() {
  local pattern=$1; shift
  rc=0
  "$@" 2>"$work/err" || rc=$?
  [ "$rc" -ne 0 ] || fail "exit 0 from: $*"
  [ "$(grep -c '^nolvemarisca-capture:' "$work/err")" = 1 ] || fail "not one message: $(cat "$work/err")"
  grep '^nolvemarisca-capture:' "$work/err" | grep -q -- "$pattern" ||
    fail "message does not say \"$pattern\": $(cat "$work/err")"
}
span=(--to 1000 --fps 10 --size 64x48)
# No temporary file (".NAME.nolv-PID-XXXXXX") is left in the work folder.
no_leftovers() {
  local left
  left=$(find "$work" -maxdepth 1 -name '.*.nolv-*' | head -1)
  [ -z "$left" ] || fail "$1: $left was left behind"
}

# No ffmpeg on PATH.
expect_failure "ffmpeg was not found on PATH" env PATH=/nonexistent "$capture" -o "$work/a.mp4" "${span[@]}"
[ ! -e "$work/a.mp4" ] || fail "a file was left without ffmpeg"

# An ffmpeg that refuses at once, and one that writes a little and stops:
# its last error line is quoted and the half-written file removed.
mkdir "$work/bin"
cat > "$work/bin/ffmpeg" <<'SH'
#!/bin/sh
echo "Unknown encoder 'libx264'" >&2
exit 1
SH
chmod +x "$work/bin/ffmpeg"
expect_failure "ffmpeg .*Unknown encoder 'libx264'" env PATH="$work/bin:$PATH" "$capture" -o "$work/b.mp4" "${span[@]}"
cat > "$work/bin/ffmpeg" <<'SH'
#!/bin/sh
for last; do :; done
out=${last#file:}
head -c 100000 > "$out"
echo "Conversion failed!" >&2
exit 1
SH
expect_failure "ffmpeg .*Conversion failed!.*c.mkv not written" env PATH="$work/bin:$PATH" "$capture" -o "$work/c.mkv" "${span[@]}"
[ ! -e "$work/c.mkv" ] || fail "the half-written file was left"
no_leftovers "a failing ffmpeg"
# A file that was there before the failed run is left as it was.
echo "an earlier video" > "$work/c.mkv"
expect_failure "ffmpeg .*Conversion failed!.*c.mkv left as it was" env PATH="$work/bin:$PATH" "$capture" -o "$work/c.mkv" "${span[@]}"
[ "$(cat "$work/c.mkv")" = "an earlier video" ] || fail "the earlier file was changed"
no_leftovers "a failing ffmpeg over an earlier file"
rm "$work/c.mkv"

# ffmpeg that ends with 0 early is a failure too: whether it is gone while a
# frame is written or after the last one, the capture finds the input it
# never read (ten tries, as the two can meet at any point).
cat > "$work/bin/ffmpeg" <<'SH'
#!/bin/sh
head -c 1000 >/dev/null
exit 0
SH
for _ in $(seq 10); do
  expect_failure "ffmpeg stopped reading early (exit status 0).*c.mkv not written" \
    env PATH="$work/bin:$PATH" "$capture" -o "$work/c.mkv" "${span[@]}"
done
[ ! -e "$work/c.mkv" ] || fail "a file was left by an ffmpeg that ended early"
# ffmpeg that reads every byte and ends with 0 without writing the video.
cat > "$work/bin/ffmpeg" <<'SH'
#!/bin/sh
cat <&3 >/dev/null &
cat >/dev/null
wait
exit 0
SH
expect_failure "ffmpeg ended without writing the video.*c.mkv not written" \
  env PATH="$work/bin:$PATH" "$capture" -o "$work/c.mkv" "${span[@]}"
no_leftovers "an ffmpeg that wrote nothing"

# Outputs that cannot be written: a missing folder, a folder, a path under a file.
expect_failure "cannot write the video .*No such file" "$capture" -o "$work/missing/d.mp4" "${span[@]}"
mkdir "$work/e.mkv"
expect_failure "it is a folder" "$capture" -o "$work/e.mkv" "${span[@]}"
touch "$work/plain"
expect_failure "cannot write the video .*Not a directory" "$capture" -o "$work/plain/f.mkv" "${span[@]}"

# A full disk: every write to /dev/full fails with ENOSPC.
ln -s /dev/full "$work/full.mkv"
expect_failure "ffmpeg .*No space left on device.*full.mkv is incomplete" \
  "$capture" -o "$work/full.mkv" "${span[@]}"

# Ctrl-C once the video has begun (one process: the file grows as it is
# drawn): ffmpeg is stopped and the file removed.
"$capture" -o "$work/int.mkv" --size 320x240 --fps 30 --jobs 1 2>"$work/err" &
pid=$!
started=
for _ in $(seq 600); do
  started=$(find "$work" -maxdepth 1 -name '.int.mkv.nolv-*' -size +0 | head -1)
  [ -n "$started" ] && break
  sleep 0.1
done
[ -n "$started" ] || fail "ffmpeg wrote nothing in 60 s"
kill -INT "$pid"
rc=0; wait "$pid" || rc=$?
[ "$rc" -ne 0 ] || fail "an interrupted capture exits 0"
# The frame it names is counted as the progress lines count: frame n of
# the span's frames.
grep -Eq "^nolvemarisca-capture: interrupted at frame [0-9]+ of 7350 .*int.mkv not written" "$work/err" ||
  fail "interruption: $(tail -1 "$work/err")"
[ ! -e "$work/int.mkv" ] || fail "the interrupted file was left"
no_leftovers "an interrupted capture"

# -n refuses an existing file and leaves it as it was; -y (the default)
# replaces it. The same for stills.
echo "keep me" > "$work/kept.mkv"
cp "$work/kept.mkv" "$work/kept.orig"
expect_failure "kept.mkv already exists (-y replaces it)" "$capture" -n -o "$work/kept.mkv" "${span[@]}"
[ "$rc" -eq 1 ] || fail "-n on an existing file exits $rc, not 1"
cmp -s "$work/kept.mkv" "$work/kept.orig" || fail "-n touched the existing file"
"$capture" -n -o "$work/new.mkv" "${span[@]}" 2>/dev/null || fail "-n refused a new file"
[ "$(ffprobe -v error -show_entries format=format_name -of default=nw=1:nk=1 "$work/new.mkv")" = matroska,webm ] ||
  fail "-n wrote no video into the name it reserved"
"$capture" -y -o "$work/kept.mkv" "${span[@]}" 2>/dev/null || fail "-y failed"
! cmp -s "$work/kept.mkv" "$work/kept.orig" || fail "-y did not replace the file"
mkdir "$work/stills" && echo "keep me" > "$work/stills/frame-500.png"
expect_failure "frame-500.png already exists" "$capture" -n --png-at 0,500 --png-dir "$work/stills" --size 64x48
[ ! -e "$work/stills/frame-0.png" ] || fail "-n wrote stills before refusing"

# What the codecs cannot take, and a bad span: command-line errors (2).
expect_failure "even width and height" "$capture" -o "$work/g.mp4" --size 1919x1080
[ "$rc" -eq 2 ] || fail "an odd .mp4 size exits $rc, not 2"
expect_failure "\\.mp4 (H.264 + AAC) or \\.mkv" "$capture" -o "$work/g.avi"
[ "$rc" -eq 2 ] || fail "a .avi exits $rc, not 2"
expect_failure "--from must come before --to" "$capture" -o "$work/g.mkv" --from 2000 --to 2000
[ "$rc" -eq 2 ] || fail "an empty span exits $rc, not 2"
expect_failure "no frame falls between 244990 and 245000 ms at 60 fps" "$capture" -o "$work/g.mkv" --from 244990
expect_failure "belong to a video" "$capture" --png-at 0 --png-dir "$work" --from 10
echo "capture video errors: ok"
