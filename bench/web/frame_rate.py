"""Frames a second of each scene, the web page in headless Chromium
(WebGL through SwiftShader) beside the desktop show under Xvfb (Mesa
llvmpipe), measured in one interleaved run: native, web, native, web...

  python3 bench/web/frame_rate.py BUILD WEB_BUILD [SECONDS] [ROUNDS]

BUILD holds the desktop show (shell/nolvemarisca), WEB_BUILD the page
(scripts/build-web.sh). Each measurement starts the show at a moment where
one scene is drawn alone (the contact-sheet times), lets it settle for a
second and counts the frames of the next SECONDS (default 4). Also prints
the page's size and its load time to the first frame."""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "e2e"))
from web_browser import Browser, PageServer, find_chromium  # noqa: E402

SCENES = [(16000, "title"), (34000, "tumbling solids"), (53000, "echo stack"), (76000, "newton grid"),
          (100000, "lorenz sphere"), (113000, "rossler chords"), (128000, "aggregate"), (139000, "greetings"),
          (153000, "helix strands"), (166000, "streak flow"), (190000, "trees"), (212000, "fractals"),
          (235000, "streak swarm")]
SETTLE = 1.0


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def native_fps(show, display, ms, seconds):
    env = dict(os.environ, DISPLAY=display)
    args = [show, "--no-dialog", "--no-music", "--windowed", "--start", str(ms), "--report-time"]
    process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    time.sleep(SETTLE + seconds + 1.5)  # start-up, then the frames counted
    process.send_signal(signal.SIGTERM)
    _, err = process.communicate(timeout=30)
    found = re.search(r"clock (\d+) ms.*?(\d+) frames", err)
    if not found:
        return None
    clock_ms, frames = int(found.group(1)), int(found.group(2))
    return frames / (clock_ms / 1000.0) if clock_ms else None


def web_fps(browser, server, ms, seconds):
    browser.open(server.url(f"?start={ms}&nomusic"))
    if browser.wait_for("document.body.dataset.ready", timeout=120) != "1":
        return None, None
    load_ms = float(browser.evaluate("document.body.dataset.firstFrameMs"))
    time.sleep(SETTLE)
    first = browser.evaluate("[Module.nolvPage.frameCount, performance.now()]")
    time.sleep(seconds)
    last = browser.evaluate("[Module.nolvPage.frameCount, performance.now()]")
    return (last[0] - first[0]) / ((last[1] - first[1]) / 1000.0), load_ms


def main():
    build, web = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 4.0
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    sizes = {name: os.path.getsize(os.path.join(web, name))
             for name in ("nolvemarisca.wasm", "nolvemarisca.js", "nolvemarisca.data", "index.html", "page.js")}
    print("page size:", ", ".join(f"{k} {v / 1024:.0f} KiB" for k, v in sizes.items()),
          f"- total {sum(sizes.values()) / 1024:.0f} KiB")
    xvfb, display = start_xvfb()
    server = PageServer(web)
    browser = Browser(find_chromium())
    show = os.path.join(build, "shell", "nolvemarisca")
    try:
        print(f"{'scene':<16} {'ms':>7} {'native fps':>10} {'web fps':>8} {'web/native':>10} {'web first frame ms':>18}")
        for ms, name in SCENES:
            natives, webs, loads = [], [], []
            for _ in range(rounds):
                natives.append(native_fps(show, display, ms, seconds))
                fps, load = web_fps(browser, server, ms, seconds)
                webs.append(fps)
                loads.append(load)
            n = sum(x for x in natives if x) / max(1, len([x for x in natives if x]))
            w = sum(x for x in webs if x) / max(1, len([x for x in webs if x]))
            load = min(x for x in loads if x) if any(loads) else float("nan")
            print(f"{name:<16} {ms:>7} {n:>10.1f} {w:>8.1f} {w / n if n else float('nan'):>10.2f} {load:>18.0f}")
    finally:
        browser.close()
        server.close()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
