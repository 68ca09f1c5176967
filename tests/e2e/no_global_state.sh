#!/usr/bin/env bash
# No mutable state at namespace scope: every object of the show's libraries
# and programs is searched for variables in writable data (.data, .bss;
# relocated constants in .data.rel.ro are read-only after loading). The
# show's state lives in the objects that own it (Show, SceneSet and the
# scenes, LiveMusic, the system platform, the tools' options and writers).
#   - music/, scenes/ and toolkit/: function-local statics are allowed (the
#     player's filter tables and processor check, each made once and
#     constant from then on).
#   - shell/ and platform/: nothing at all but the two variables the
#     interrupt handler needs (platform/interrupt_signals.cpp says why).
#   - cli/ and tools/: nothing at all but the tools' interruption flag,
#     which their signal handler sets.
# Compiler bookkeeping (guard variables, the personality routine's
# reference) is not state of ours.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}

# The objects a program is linked from besides its libraries.
program_objects() { find "$bin/$1/CMakeFiles/$2.dir" -name '*.o' | sort; }

# check WHERE ALLOWED FILES...: ALLOWED is an extended regular expression
# for the whole of a name that may stand there.
check() {
  local where=$1 allowed=$2 file found
  shift 2
  [ $# -gt 0 ] || { echo "FAIL: nothing built to search in $where"; exit 1; }
  for file in "$@"; do [ -f "$file" ] || { echo "FAIL: $file is not built"; exit 1; }; done
  found=$(objdump -t "$@" | c++filt |
    awk -F'\t' '$1 ~ / O \.(data|bss)/ && $1 !~ /\.data\.rel\.ro/ { print $2 }' |
    sed -E 's/^[0-9a-f]+ +(\.hidden +)?//' |
    grep -vE '^guard variable for |^(__nolv_xm_local_)?DW\.ref\.' |
    grep -vxE "$allowed" | sort -u || true)
  if [ -n "$found" ]; then
    echo "FAIL: mutable variables in $where:"
    echo "$found"
    exit 1
  fi
  echo "$where: no mutable state beyond what is allowed in $# files"
}

function_local='.*\(\)::.*'
check "music/" "$function_local" "$bin/music/libnolv-xm.a" "$bin/music/libnolv_music.a"
check "scenes/ and toolkit/" "$function_local" "$bin/scenes/libnolv_scenes.a" "$bin/toolkit/libnolv_toolkit.a"

mapfile -t show_objects < <(program_objects shell nolvemarisca)
check "shell/ and platform/" '\(anonymous namespace\)::(first_signal|wake_fd)' \
  "$bin/shell/libnolv_shell.a" "$bin/platform/libnolv_platform.a" "${show_objects[@]}"

mapfile -t tool_objects < <(program_objects tools/capture nolvemarisca-capture
  program_objects tools/xmrender xmrender
  program_objects tools/composer nolv-composer
  program_objects tools/glyphs nolv-glyph-tables
  program_objects tools/icon nolv_make_icon)
check "cli/ and tools/" '\(anonymous namespace\)::interruption' \
  "$bin/cli/libnolv_cli.a" "$bin/tools/capture/libnolv_capture.a" "$bin/tools/xmrender/libnolv_xmrender.a" \
  "$bin/tools/composer/libnolv_composer.a" "$bin/tools/xmwriter/libnolv_xmwriter.a" "${tool_objects[@]}"
