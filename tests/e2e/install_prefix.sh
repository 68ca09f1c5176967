#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the three programs stripped, their
# man pages, a valid desktop entry that starts the installed show, valid
# AppStream metainfo, and the icon at every size in the hicolor theme.
set -euo pipefail
bin=${NOLV_BINARY_DIR:?}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' RETURN

cmake --install "$bin" --prefix "$prefix" >/dev/null
for program in nolvemarisca nolvemarisca-capture xmrender; do
  [ -x "$prefix/bin/$program" ] || { echo "bin/$program is not installed"; exit 1; }
done
"$prefix/bin/nolvemarisca" --version | grep -c '^nolvemarisca ' >/dev/null || { echo "the installed show does not run"; exit 1; }

entry="$prefix/share/applications/nolvemarisca.desktop"
[ -f "$entry" ] || { echo "no desktop entry"; exit 1; }
desktop-file-validate "$entry"
grep -qx "Exec=$prefix/bin/nolvemarisca" "$entry" || { echo "Exec is not the installed show:"; grep Exec "$entry"; exit 1; }
grep -qx "Icon=nolvemarisca" "$entry" || { echo "Icon is not named nolvemarisca"; exit 1; }

# The programs are installed stripped: no symbol table, no debug sections.
for program in nolvemarisca nolvemarisca-capture xmrender; do
  if readelf -S "$prefix/bin/$program" | grep -cE '\.symtab|\.debug_' >/dev/null; then
    echo "bin/$program is not stripped"; exit 1
  fi
done

metainfo="$prefix/share/metainfo/org.quillmot.nolvemarisca.metainfo.xml"
[ -f "$metainfo" ] || { echo "no AppStream metainfo"; exit 1; }
appstreamcli validate --pedantic --no-net "$metainfo" >/dev/null ||
  { appstreamcli validate --pedantic --no-net "$metainfo"; echo "the metainfo does not validate"; exit 1; }
for want in '<project_license>MIT</project_license>' '<url type="homepage">https://' \
  '<screenshot type="default">' 'contact-sheet.png</image>'; do
  grep -qF "$want" "$metainfo" || { echo "the metainfo lacks $want"; exit 1; }
done
grep -q '<launchable type="desktop-id">nolvemarisca.desktop</launchable>' "$metainfo" ||
  { echo "the metainfo does not launch the desktop entry"; exit 1; }

# A man page for each program, made from its --help: it names the program,
# has a synopsis and lists the options (and the show's keys), and the
# sections a help text has not: exit status, environment, examples, see also.
for program in nolvemarisca nolvemarisca-capture xmrender; do
  page="$prefix/share/man/man1/$program.1"
  [ -f "$page" ] || { echo "no man page for $program"; exit 1; }
  text=$(MANWIDTH=100 man -l "$page" 2>/dev/null) || { echo "man cannot read $page"; exit 1; }
  for want in "^NAME" "^ *$program - " "^SYNOPSIS" "^ *$program " "--help" "--version" \
    "^EXIT STATUS" "^ENVIRONMENT" "^EXAMPLES" "^SEE ALSO" "^ +2 +A +command +line"; do
    grep -qE -- "$want" <<<"$text" || { echo "the man page of $program lacks '$want'"; exit 1; }
  done
done
man -l "$prefix/share/man/man1/nolvemarisca.1" 2>/dev/null | grep -c 'Keys during the show' >/dev/null ||
  { echo "the show's man page does not list its keys"; exit 1; }
man -l "$prefix/share/man/man1/nolvemarisca.1" 2>/dev/null | grep -c 'SDL_AUDIODRIVER' >/dev/null ||
  { echo "the show's man page does not name SDL_AUDIODRIVER"; exit 1; }

# The icon at every size of the hicolor theme: a PNG with alpha, the
# corners transparent, and at each size a clear mark: a good share of the
# square opaque and, of that, a good share dark (the curve on its disc).
python3 - "$prefix/share/icons/hicolor" <<'PY'
import os, subprocess, sys
for size in (16, 32, 48, 64, 128, 256):
    path = os.path.join(sys.argv[1], f"{size}x{size}", "apps", "nolvemarisca.png")
    if not os.path.exists(path):
        sys.exit(f"no {size}x{size} icon")
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    head = open(path, "rb").read(26)
    width, height, colour_type = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big"), head[25]
    if (width, height) != (size, size) or colour_type != 6:
        sys.exit(f"the {size}x{size} icon is {width}x{height}, PNG colour type {colour_type} (RGBA is 6)")
    pixels = [data[i:i + 4] for i in range(0, len(data), 4)]
    corners = [pixels[0], pixels[size - 1], pixels[-size], pixels[-1]]
    if any(p[3] != 0 for p in corners):
        sys.exit(f"the {size}x{size} icon has no transparent background")
    opaque = [p for p in pixels if p[3] == 255]
    dark = [p for p in opaque if max(p[:3]) < 100]
    share, dark_share = len(opaque) / len(pixels), len(dark) / max(1, len(opaque))
    if not 0.5 < share < 0.9 or not 0.08 < dark_share < 0.6:
        sys.exit(f"the {size}x{size} icon: {share:.0%} opaque, {dark_share:.0%} of it dark")
    print(f"icon {size}x{size}: {share:.0%} opaque, {dark_share:.0%} of that dark")
PY
echo "installed under $prefix: 3 stripped programs with man pages, desktop entry, metainfo, icons at 6 sizes"
