#!/usr/bin/env bash
# The music player, the scenes and the rendering toolkit keep no mutable
# state at namespace scope: every object of their libraries is searched for
# variables in writable data (.data, .bss; relocated constants in
# .data.rel.ro are read-only after loading). Function-local statics (the
# show's one player instance, a processor check made once) and compiler
# bookkeeping are allowed. The show's state lives in the objects that own it
# (Show, SceneSet and the scenes).
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}

# where  libraries...
check() {
  local where=$1 lib found
  shift
  for lib in "$@"; do [ -f "$lib" ] || { echo "FAIL: $lib is not built"; exit 1; }; done
  found=$(objdump -t "$@" | c++filt |
    awk -F'\t' '$1 ~ / O \.(data|bss)/ && $1 !~ /\.data\.rel\.ro/ { print $2 }' |
    sed -E 's/^[0-9a-f]+ +(\.hidden +)?//' |
    grep -vE '\(\)::|^guard variable for |^(__nolv_xm_local_)?DW\.ref\.' || true)
  if [ -n "$found" ]; then
    echo "FAIL: mutable variables at namespace scope in $where:"
    echo "$found"
    exit 1
  fi
  echo "$where: no mutable namespace-scope variables in $# libraries"
}

check "music/" "$bin/music/libnolv-xm.a" "$bin/music/libnolv_music.a"
check "scenes/ and toolkit/" "$bin/scenes/libnolv_scenes.a" "$bin/toolkit/libnolv_toolkit.a"
