#!/usr/bin/env bash
# The player as a library for other programs: `cmake --install` into a fresh
# prefix, then the example (examples/), configured with find_package(NolvXm)
# against that prefix alone, builds and renders a module to the same WAV as
# xmrender; the pkg-config file builds it too.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
src=${NOLV_SOURCE_DIR:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$bin" --prefix "$work/prefix" >/dev/null
[ -f "$work/prefix/include/nolv/xm.h" ] || fail "the public header is not installed"
for internal in player.h xm_song.h mixer.h; do
  [ ! -e "$work/prefix/include/nolv/$internal" ] || fail "an internal header ($internal) is installed"
done

cmake -S "$src/examples" -B "$work/example" -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >/dev/null
cmake --build "$work/example" >/dev/null
grep -q "$work/prefix" "$work/example/CMakeCache.txt" || fail "the example did not find the installed package"

module="$bin/resources/song.xm"
"$work/example/render_wav" "$module" "$work/example.wav" >/dev/null
"$bin/tools/xmrender/xmrender" "$module" -o "$work/xmrender.wav" >/dev/null
cmp "$work/example.wav" "$work/xmrender.wav" || fail "render_wav and xmrender differ"
[ ! -e "$work/example.wav.part" ] || fail "a temporary file was left behind"

rc=0; "$work/example/render_wav" "$work/missing.xm" "$work/m.wav" 2>"$work/err" || rc=$?
[ "$rc" -ne 0 ] && [ ! -e "$work/m.wav" ] || fail "a missing module: exit $rc"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
# shellcheck disable=SC2046
c++ -std=c++17 -o "$work/render_wav_pc" "$src/examples/render_wav.cpp" $(pkg-config --cflags --libs nolv-xm)
"$work/render_wav_pc" "$module" "$work/pc.wav" >/dev/null
cmp "$work/pc.wav" "$work/xmrender.wav" || fail "the pkg-config build renders differently"
echo "nolv-xm: installed, example built with find_package and pkg-config, renders as xmrender"
