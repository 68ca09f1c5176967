#!/bin/bash
# The web page, built with emscripten and loaded from 127.0.0.1 in headless
# Chromium (WebGL through SwiftShader), draws the show as the desktop does
# and plays its music: at the 13 contact-sheet times its canvas matches the
# capture tool's still (web_page_check.py says how closely), and the first
# 30 s of its music are xmrender's. Skipped without emscripten or Chromium.
set -euo pipefail
for tool in emcc python3 convert; do
  command -v "$tool" >/dev/null || { echo "no $tool: skipped"; exit 77; }
done
command -v chromium >/dev/null || command -v chromium-browser >/dev/null || { echo "no chromium: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

web="$NOLV_BINARY_DIR/web-page"
NOLV_NO_INSTALL=1 NOLV_BUILD_DIR="$NOLV_BINARY_DIR" NOLV_WEB_BUILD_DIR="$web" NOLV_JOBS=4 \
  bash "$NOLV_SOURCE_DIR/scripts/build-web.sh" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
for file in index.html page.js nolvemarisca.js nolvemarisca.wasm nolvemarisca.data; do
  test -s "$web/$file" || { echo "the web build wrote no $file"; exit 1; }
done

python3 "$NOLV_SOURCE_DIR/tests/e2e/web_page_check.py" --web "$web" --build "$NOLV_BINARY_DIR" --work "$work"
