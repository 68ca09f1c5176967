#!/usr/bin/env bash
# The player as a library for other programs: `cmake --install` into a fresh
# prefix, then the examples (examples/), configured with find_package(NolvXm)
# against that prefix alone, build and render a module to the same WAV as
# xmrender, C++ and C; the pkg-config file builds both too, the C one with
# gcc -std=c99 -Wall -Werror. The installed static library defines nolv_xm_*
# symbols alone and links into a shared object. A library-only shared build,
# installed into a second prefix, carries its SONAME and exports the C
# interface alone, and the Python example renders the same WAV through it.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
src=${NOLV_SOURCE_DIR:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$bin" --prefix "$work/prefix" >/dev/null
for header in xm.h xm.hpp; do
  [ -f "$work/prefix/include/nolv/$header" ] || fail "the public header $header is not installed"
done
[ -f "$work/prefix/share/doc/nolv-xm/LICENSE" ] || fail "the licence is not installed"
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
"$work/example/render_wav_c" "$module" "$work/example_c.wav" >/dev/null
cmp "$work/example_c.wav" "$work/xmrender.wav" || fail "render_wav_c and xmrender differ"
[ ! -e "$work/example.wav.part" ] || fail "a temporary file was left behind"

rc=0; "$work/example/render_wav" "$work/missing.xm" "$work/m.wav" 2>"$work/err" || rc=$?
[ "$rc" -ne 0 ] && [ ! -e "$work/m.wav" ] || fail "a missing module: exit $rc"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig"
# shellcheck disable=SC2046
c++ -std=c++17 -o "$work/render_wav_pc" "$src/examples/render_wav.cpp" $(pkg-config --cflags --libs nolv-xm)
"$work/render_wav_pc" "$module" "$work/pc.wav" >/dev/null
cmp "$work/pc.wav" "$work/xmrender.wav" || fail "the pkg-config build renders differently"
# shellcheck disable=SC2046
gcc -std=c99 -Wall -Werror -o "$work/render_wav_c_pc" "$src/examples/render_wav.c" $(pkg-config --cflags --libs nolv-xm) ||
  fail "the C example does not build as C99 against the installed package"
"$work/render_wav_c_pc" "$module" "$work/pc_c.wav" >/dev/null
cmp "$work/pc_c.wav" "$work/xmrender.wav" || fail "the C example built with pkg-config renders differently"

static_lib="$work/prefix/lib/libnolv-xm.a"
others=$(nm -g --defined-only "$static_lib" | awk 'NF == 3 && $3 !~ /^nolv_xm_/' )
[ -z "$others" ] || fail "the static library defines more than nolv_xm_*: $others"
cc -shared -o "$work/plugin.so" -Wl,--whole-archive "$static_lib" -Wl,--no-whole-archive -lstdc++ -lm ||
  fail "the static library does not link into a shared object"

cmake -S "$src" -B "$work/shared" -DNOLV_LIBRARY_ONLY=ON -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/shared" -j4 >/dev/null
cmake --install "$work/shared" --prefix "$work/shared-prefix" >/dev/null
shared_lib="$work/shared-prefix/lib/libnolv-xm.so.1"
readelf -d "$shared_lib" | grep -c 'SONAME.*\[libnolv-xm\.so\.1\]' >/dev/null || fail "the shared library has no SONAME libnolv-xm.so.1"
others=$(nm -D --defined-only "$shared_lib" | awk '$3 !~ /^nolv_xm_/')
[ -z "$others" ] || fail "the shared library exports more than nolv_xm_*: $others"
LD_LIBRARY_PATH="$work/shared-prefix/lib" python3 "$src/examples/render_wav.py" "$module" "$work/py.wav" >/dev/null
cmp "$work/py.wav" "$work/xmrender.wav" || fail "render_wav.py through the loader path renders differently"
NOLV_XM_LIBRARY="$shared_lib" python3 "$src/examples/render_wav.py" "$module" "$work/py2.wav" >/dev/null
cmp "$work/py2.wav" "$work/xmrender.wav" || fail "render_wav.py through NOLV_XM_LIBRARY renders differently"
echo "nolv-xm: installed static and shared; the C++, C and Python examples render as xmrender"
