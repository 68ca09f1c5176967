#!/usr/bin/env bash
# The scenes and the rendering toolkit keep no mutable state at namespace
# scope: every object of their two libraries is searched for variables in
# writable data (.data, .bss; relocated constants in .data.rel.ro are
# read-only after loading). Function-local statics and compiler bookkeeping
# are allowed. The show's state lives in the objects that own it (Show,
# SceneSet and the scenes).
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
libs=("$bin/scenes/libnolv_scenes.a" "$bin/toolkit/libnolv_toolkit.a")
for lib in "${libs[@]}"; do [ -f "$lib" ] || { echo "FAIL: $lib is not built"; exit 1; }; done

found=$(objdump -t "${libs[@]}" | c++filt |
  awk -F'\t' '$1 ~ / O \.(data|bss)/ && $1 !~ /\.data\.rel\.ro/ { print $2 }' |
  sed -E 's/^[0-9a-f]+ +(\.hidden +)?//' |
  grep -vE '\(\)::|^guard variable for |^DW\.ref\.__gxx_personality_v0$' || true)
if [ -n "$found" ]; then
  echo "FAIL: mutable variables at namespace scope in scenes/ or toolkit/:"
  echo "$found"
  exit 1
fi
echo "scenes/ and toolkit/: no mutable namespace-scope variables in ${#libs[@]} libraries"
