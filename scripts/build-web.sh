#!/usr/bin/env bash
# Builds the show as a web page into build-web/ and prints the page's path.
#   bash scripts/build-web.sh        (also: bash scripts/setup.sh web)
# It installs what is missing (unless NOLV_NO_INSTALL is set) (scripts/debian-packages-run.txt for the native
# tools, scripts/debian-packages-web.txt for emscripten), builds the native
# song composer and glyph tables (in NOLV_BUILD_DIR, default build/), then the
# page with emscripten (in NOLV_WEB_BUILD_DIR, default build-web/).
# To look at it: python3 -m http.server -b 127.0.0.1 -d build-web 8000
# and open http://127.0.0.1:8000/index.html
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
native_dir=${NOLV_BUILD_DIR:-$here/build}
web_dir=${NOLV_WEB_BUILD_DIR:-$here/build-web}
. "$here/scripts/usable-cpus.bash"
. "$here/scripts/install-packages.bash"
jobs=$(nolv_jobs) || exit 2

if [ -z "${NOLV_NO_INSTALL:-}" ]; then
  install_package_lists run web
fi
# Debian's emscripten finds its acorn among the system's node modules.
if [ -d /usr/share/nodejs ]; then export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}; fi

# A native build folder that is already configured is used as it is.
if [ ! -f "$native_dir/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$native_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$native_dir" -j "$jobs" --target nolv_song nolv_glyph_tables >/dev/null
cmake -S "$here" -B "$web_dir" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/emscripten-toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DNOLV_NATIVE_BUILD="$native_dir" >/dev/null
cmake --build "$web_dir" -j "$jobs" >/dev/null
echo "$web_dir/index.html"
