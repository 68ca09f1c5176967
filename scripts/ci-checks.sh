#!/usr/bin/env bash
# The checks CI runs after the main test run (bash scripts/setup.sh test):
#   werror   everything built with GCC, its warnings as errors
#   asan     the unit tests built with AddressSanitizer and UBSan, leaks on,
#            and xmrender on damaged modules
#   ubsan    the unit tests and xmrender on damaged modules built with clang,
#            its UBSan (float-to-integer casts included) and its warnings as
#            errors
#   tidy     clang-tidy's checks of .clang-tidy on every C++ source
#   tsan     the tests that start the feeder thread (output, seek, device
#            lost, music control) and the warm-up's helper threads with
#            ThreadSanitizer
#   fuzz     the XM fuzzers (loader only, and load + play), a bounded time
#            each on their seed corpus
#   capture  the whole show drawn by the capture tool in the ASan build
#   format   every C++ file laid out as .clang-format says
#   library  the nolv-xm library configured and built alone (shared), with
#            none of the show's dependencies looked for
#
#   bash scripts/ci-checks.sh [STEP ...]     default: all nine, format first
#
# Build folders (override with the variables): build-werror, build-asan,
# build-ubsan, build-tsan and build-fuzz next to the main build. The configurations match the asan,
# tsan and fuzz presets of CMakePresets.json. NOLV_FUZZ_SECONDS sets the time
# of each fuzzer (60), NOLV_JOBS the build and test jobs (default: the CPUs
# the process may use). Installs nothing: every tool comes from
# scripts/setup.sh.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
main_build=${NOLV_BUILD_DIR:-$here/build}
werror_dir=${NOLV_WERROR_DIR:-$here/build-werror}
asan_dir=${NOLV_ASAN_DIR:-$here/build-asan}
ubsan_dir=${NOLV_UBSAN_DIR:-$here/build-ubsan}
tsan_dir=${NOLV_TSAN_DIR:-$here/build-tsan}
fuzz_dir=${NOLV_FUZZ_DIR:-$here/build-fuzz}
library_dir=${NOLV_LIBRARY_DIR:-$here/build-library}
fuzz_seconds=${NOLV_FUZZ_SECONDS:-60}
. "$here/scripts/usable-cpus.bash"
jobs=$(nolv_jobs) || exit 2
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(format werror asan ubsan tidy tsan fuzz capture library)

# verify_asan_link_order=0: the GL driver is preloaded (see gl_driver_preload).
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:verify_asan_link_order=0"
export LSAN_OPTIONS="suppressions=$here/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

say() { echo "== ci-checks: $*"; }

# Mesa unloads its DRI driver when the EGL display goes away, before the leak
# check at exit; LeakSanitizer then cannot see the driver's globals or name
# its frames, and memory the driver still holds shows as leaks of "<unknown
# module>". Preloading the driver keeps it mapped for the whole run.
gl_driver_preload() {
  local f
  for f in /usr/lib/*/dri/swrast_dri.so /usr/lib/dri/swrast_dri.so; do
    [ -e "$f" ] && { echo "$f"; return; }
  done
}

configure() {  # dir, cmake options...
  local dir=$1
  shift
  cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOLV_BENCH=OFF "$@" >/dev/null
}

# Every test binary the build defines (Makefile generator: "... name" lines):
# the gtest folders' NAME_tests and single programs such as c_api_c99_test.
test_targets() {
  cmake --build "$1" --target help | sed -n 's/^\.\.\. \([A-Za-z0-9_]*_tests\{0,1\}\)$/\1/p'
}

# The product code stays free of warnings: every target (show, tools,
# tests, benchmarks) with GCC's -Wall -Wextra as errors. The clang build of
# the ubsan step does the same with clang's warnings.
werror_step() {
  say "werror: configure and build everything in $werror_dir"
  cmake -S "$here" -B "$werror_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOLV_WERROR=ON >/dev/null
  cmake --build "$werror_dir" -j "$jobs"
}

# (a) The unit tests with ASan, UBSan and LeakSanitizer. The end-to-end
# scripts ran in the main test run already.
asan_step() {
  say "asan: configure and build in $asan_dir"
  configure "$asan_dir" -DNOLV_SANITIZE=ON
  local targets
  mapfile -t targets < <(test_targets "$asan_dir")
  cmake --build "$asan_dir" -j "$jobs" --target "${targets[@]}" nolvemarisca-capture xmrender
  say "asan: ${#targets[@]} test binaries: ${targets[*]}"
  (cd "$asan_dir" && LD_PRELOAD=$(gl_driver_preload) ctest --output-on-failure -j "$jobs" --timeout 900 -E 'e2e')
  # The one end-to-end check that needs no display, on the sanitized player.
  say "asan: xmrender on damaged modules"
  NOLV_SOURCE_DIR=$here NOLV_BINARY_DIR=$asan_dir bash "$here/tests/e2e/xmrender_damaged_files.sh"
}

# (a') The same with clang's UBSan, which GCC's lacks parts of (a NaN or an
# out-of-range float cast to an integer), and clang's warnings as errors.
ubsan_build() {
  CC=clang CXX=clang++ configure "$ubsan_dir" -DNOLV_UBSAN=ON -DNOLV_WERROR=ON
  cmake --build "$ubsan_dir" -j "$jobs"
}

ubsan_step() {
  say "ubsan: configure and build with clang in $ubsan_dir"
  ubsan_build
  (cd "$ubsan_dir" && ctest --output-on-failure -j "$jobs" --timeout 900 -E 'e2e')
  say "ubsan: xmrender on damaged modules"
  NOLV_SOURCE_DIR=$here NOLV_BINARY_DIR=$ubsan_dir bash "$here/tests/e2e/xmrender_damaged_files.sh"
}

# (a'') clang-tidy with the checks .clang-tidy lists, on every C++ source of
# the clang build (its compile commands, and the headers it generates).
tidy_step() {
  say "tidy: the clang build in $ubsan_dir"
  ubsan_build >/dev/null
  # The sources of the compile commands in these folders (the generated
  # ones are left out); findings in their headers count too.
  local ours="$here/(cli|music|platform|scenes|shell|toolkit|tools|tests)/"
  local count
  count=$(grep -cE "\"file\": \"$ours" "$ubsan_dir/compile_commands.json")
  say "tidy: $count files, $(cd "$here" && clang-tidy --list-checks | grep -c '^    ') checks of .clang-tidy"
  run-clang-tidy -quiet -p "$ubsan_dir" -j "$jobs" -header-filter="^$ours" "^$ours" >"$ubsan_dir/clang-tidy.log" 2>&1 || {
    grep -E 'warning:|error:' "$ubsan_dir/clang-tidy.log" | sort -u | head -n 60
    say "tidy: FAILED (the whole output: $ubsan_dir/clang-tidy.log)"
    return 1
  }
}

# (b) ThreadSanitizer on the tests where the feeder thread runs.
tsan_step() {
  say "tsan: configure and build music_tests and toolkit_tests in $tsan_dir"
  configure "$tsan_dir" -DNOLV_TSAN=ON
  cmake --build "$tsan_dir" -j "$jobs" --target music_tests toolkit_tests
  local binary=$tsan_dir/tests/music/music_tests
  # TSan needs the low address-space layout that full randomisation can break.
  local launcher=()
  if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
    launcher=(setarch "$(uname -m)" -R)
  fi
  "${launcher[@]}" "$binary" --gtest_filter='AudioOutput*:AudioSeek*:AudioDeviceLost*:AudioDrivenFeeder*'
  # The capture's warm-up helper threads.
  "${launcher[@]}" "$tsan_dir/tests/toolkit/toolkit_tests" --gtest_filter='ParallelRange*'
}

# (c) The XM fuzzers, each bounded in time, on the seed modules, the composed
# song and the saved regression inputs: xm_load_fuzz through the loader alone
# (inputs up to 64 KiB, thousands a second), xm_fuzz loading and playing.
# Any crash, leak, timeout or out-of-memory fails the step and leaves the
# input in $fuzz_dir/artifacts.
fuzz_step() {
  say "fuzz: configure and build in $fuzz_dir"
  CC=clang CXX=clang++ configure "$fuzz_dir" -DNOLV_FUZZ=ON -DNOLV_TESTS=OFF
  cmake --build "$fuzz_dir" -j "$jobs" --target xm_load_fuzz xm_fuzz xm_fuzz_seeds
  local seeds=$fuzz_dir/seeds artifacts=$fuzz_dir/artifacts
  rm -rf "$seeds"
  mkdir -p "$artifacts"
  "$fuzz_dir/fuzz/xm_fuzz_seeds" "$seeds" "$main_build/resources/song.xm" "$here"/tests/music/regressions/*.xm
  run_fuzzer xm_load_fuzz -max_len=65536
  run_fuzzer xm_fuzz
}

run_fuzzer() {  # target, libFuzzer options...
  local target=$1
  shift
  local seeds=$fuzz_dir/seeds corpus=$fuzz_dir/corpus-$target artifacts=$fuzz_dir/artifacts
  local log=$fuzz_dir/$target.log
  rm -rf "$corpus"
  mkdir -p "$corpus"
  local seed_count
  seed_count=$(find "$seeds" -type f | wc -l)
  say "fuzz: $target, $seed_count seed files, ${fuzz_seconds} s"
  local start=$SECONDS rc=0
  "$fuzz_dir/fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 "$@" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "$seeds" >"$log" 2>&1 || rc=$?
  local took=$((SECONDS - start))
  if [ "$rc" -ne 0 ]; then
    tail -n 60 "$log"
    say "fuzz: $target FAILED (exit code $rc); inputs kept in $artifacts:"
    ls -l "$artifacts"
    return 1
  fi
  local executions rss corpus_files corpus_kb
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  corpus_files=$(find "$corpus" -type f | wc -l)
  corpus_kb=$(du -sk "$corpus" | cut -f1)
  say "fuzz: $target: ${executions:-?} executions in ${took} s ($((${executions:-0} / (took > 0 ? took : 1))) a second)," \
    "corpus $corpus_files new files (${corpus_kb} KiB) over $seed_count seeds, peak RSS ${rss:-?} MB, no crash"
}

# (d) The whole show through the capture tool in the ASan build with leak
# checking, at 320x240 and 10 frames a second, as a video with its sound.
capture_step() {
  NOLV_ASAN_DIR=$asan_dir bash "$here/scripts/capture-under-asan.sh" 10
}

# (e) The layout of the code: clang-format changes nothing in a tracked file.
format_step() {
  local files
  mapfile -t files < <(git -C "$here" ls-files '*.cpp' '*.h')
  say "format: ${#files[@]} files"
  (cd "$here" && clang-format --dry-run --Werror "${files[@]}")
}

# (f) The library alone: the configure's trace shows no search for GL, SDL,
# GTK, FreeType or ffmpeg (nor pkg-config, which finds them), and the
# shared library it builds exports the C interface only.
library_step() {
  rm -rf "$library_dir" && mkdir -p "$library_dir"
  cmake -S "$here" -B "$library_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOLV_LIBRARY_ONLY=ON -DBUILD_SHARED_LIBS=ON \
    --trace-expand --trace-redirect="$library_dir/configure.trace" >/dev/null
  local searched
  searched=$(grep -iE '(find_package|find_library|find_path|find_program|pkg_[a-z_]*)\( *[A-Z_]*(OpenGL|EGL|GL|SDL|GTK|Freetype|ffmpeg|PkgConfig)' \
    "$library_dir/configure.trace" || true)
  [ -z "$searched" ] || { echo "the library-only configure looks for the show's dependencies:"; echo "$searched"; exit 1; }
  cmake --build "$library_dir" -j"$jobs" >/dev/null
  local others
  others=$(nm -D --defined-only "$library_dir/music/libnolv-xm.so" | grep -v ' nolv_xm_' || true)
  [ -z "$others" ] || { echo "libnolv-xm.so exports more than its C interface:"; echo "$others"; exit 1; }
  say "library: configured without GL/SDL/GTK/FreeType/ffmpeg, libnolv-xm.so exports nolv_xm_* only"
}

total_start=$SECONDS
for step in "${steps[@]}"; do
  start=$SECONDS
  case "$step" in
    werror) werror_step ;;
    asan) asan_step ;;
    ubsan) ubsan_step ;;
    tidy) tidy_step ;;
    tsan) tsan_step ;;
    fuzz) fuzz_step ;;
    capture) capture_step ;;
    format) format_step ;;
    library) library_step ;;
    *) echo "ci-checks.sh: unknown step '$step' (format, werror, asan, ubsan, tidy, tsan, fuzz, capture, library)" >&2; exit 2 ;;
  esac
  say "$step passed in $((SECONDS - start)) s"
done
say "all passed in $((SECONDS - total_start)) s"
