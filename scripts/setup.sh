#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, and then either
# starts the show or runs every test.
#
#   bash scripts/setup.sh run     install what the show needs, build it, start it
#   bash scripts/setup.sh test    install everything, build, run all tests (ctest)
#   bash scripts/setup.sh build   install everything and build only
#   bash scripts/setup.sh web     install what the page needs, build it into build-web/
#
# NOLV_JOBS: build and test jobs (default: the CPUs this process may use).
# NOLV_BUILD_DIR: the build folder (default: build/).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
. "$here/scripts/usable-cpus.bash"
. "$here/scripts/install-packages.bash"
mode=${1:-build}
shift || true
build_dir=${NOLV_BUILD_DIR:-$here/build}

usage() {
  awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "${BASH_SOURCE[0]}"
}

# Each mode: the package lists it installs (scripts/debian-packages-LIST.txt)
# and the parts of the project it builds.
case "$mode" in
  run)   lists=(run);      build_options=(-DNOLV_TESTS=OFF -DNOLV_BENCH=OFF) ;;
  test)  lists=(run test); build_options=(-DNOLV_TESTS=ON -DNOLV_BENCH=ON) ;;
  build) lists=(run test); build_options=(-DNOLV_TESTS=ON -DNOLV_BENCH=ON) ;;
  web)   exec bash "$here/scripts/build-web.sh" "$@" ;;
  -h|--help) usage; exit 0 ;;
  *)
    echo "setup.sh: unknown mode '$mode' (use run, test, build or web; --help)" >&2
    exit 2 ;;
esac
jobs=$(nolv_jobs) || exit 2

build() {
  cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${build_options[@]}" >/dev/null
  cmake --build "$build_dir" -j "$jobs"
}

start_show() {
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "setup.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    echo "  To watch the show, run this from a desktop session." >&2
    if [ -x "$build_dir/tools/capture/nolvemarisca-capture" ]; then
      echo "  To capture it to a video without a display (with ffmpeg installed):" >&2
      echo "    $build_dir/tools/capture/nolvemarisca-capture -o show.mp4" >&2
    fi
    exit 1
  fi
  exec "$build_dir/shell/nolvemarisca" "$@"
}

run_tests() {
  cd "$build_dir"
  ctest --output-on-failure -j "$jobs" --timeout 900 "$@"
}

install_package_lists "${lists[@]}"
build
case "$mode" in
  run) start_show "$@" ;;
  test) run_tests "$@" ;;
esac
