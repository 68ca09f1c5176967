#!/usr/bin/env bash
# The music player keeps no mutable state at namespace scope: every object
# of its two libraries is searched for variables in writable data (.data,
# .bss; relocated constants in .data.rel.ro are read-only after loading).
# Function-local statics (the show's one instance, a processor check made
# once) and compiler bookkeeping are allowed.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
libs=("$bin/music/libnolv-xm.a" "$bin/music/libnolv_music.a")
for lib in "${libs[@]}"; do [ -f "$lib" ] || { echo "FAIL: $lib is not built"; exit 1; }; done

found=$(objdump -t "${libs[@]}" | c++filt |
  awk -F'\t' '$1 ~ / O \.(data|bss)/ && $1 !~ /\.data\.rel\.ro/ { print $2 }' |
  sed -E 's/^[0-9a-f]+ +(\.hidden +)?//' |
  grep -vE '\(\)::|^guard variable for |^(__nolv_xm_local_)?DW\.ref\.' || true)
if [ -n "$found" ]; then
  echo "FAIL: mutable variables at namespace scope in music/:"
  echo "$found"
  exit 1
fi
echo "music/: no mutable namespace-scope variables in ${#libs[@]} libraries"
