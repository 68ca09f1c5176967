#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, and then either
# starts the show or runs every test.
#
#   bash scripts/setup.sh run     install, build, start the show
#   bash scripts/setup.sh test    install, build, run all tests (ctest)
#   bash scripts/setup.sh build   install and build only
#   bash scripts/setup.sh web     install, build the web page (scripts/build-web.sh)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-build}
shift || true
build_dir=${NOLV_BUILD_DIR:-$here/build}
jobs=$(nproc 2>/dev/null || echo 2)

case "$mode" in
  run|test|build) ;;
  web) exec bash "$here/scripts/build-web.sh" "$@" ;;
  -h|--help)
    sed -n '2,9p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit 0 ;;
  *)
    echo "setup.sh: unknown mode '$mode' (use run, test, build or web)" >&2
    exit 2 ;;
esac

install_packages() {
  local wanted missing=()
  wanted=$(grep -vE '^\s*(#|$)' "$here/scripts/debian-packages.txt")
  for pkg in $wanted; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "setup.sh: installing ${missing[*]}" >&2
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
  cmake -S "$here" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build_dir" -j "$jobs"
}

install_packages
build

case "$mode" in
  run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "setup.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
      echo "  To watch the show, run this from a desktop session." >&2
      if [ -x "$build_dir/tools/capture/nolvemarisca-capture" ]; then
        echo "  To capture it to a video without a display:" >&2
        echo "    $build_dir/tools/capture/nolvemarisca-capture -o show.mp4" >&2
      fi
      exit 1
    fi
    exec "$build_dir/shell/nolvemarisca" "$@" ;;
  test)
    cd "$build_dir"
    ctest --output-on-failure -j "$jobs" --timeout 900 "$@" ;;
esac
