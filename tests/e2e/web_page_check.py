"""The web page against the desktop: stills and sound (see web_page.sh).

Pictures: for each contact-sheet time the page is loaded as
index.html?start=MS&nomusic&pause and its 1024x768 canvas is compared in grey
with nolvemarisca-capture's still at MS. The mean ink (1 - mean grey) must
agree within 5 % of the still's, and the mean absolute difference of the two
pictures must stay below a tenth of the still's ink (a missing or misplaced
shape differs by about its own ink, or twice it). Sound: the first 30 s as
the page's device plays them must equal xmrender --embedded's within one
step of the 16-bit scale on at least 99.9 % of the samples. The run: Quit
ends the page without a show; Run (a real click, the gesture sound needs)
starts the show with its music at 44100 Hz, Space shows the overlay, Escape ends the show, and a
show left alone ends after its last millisecond."""
import argparse
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from web_browser import Browser, PageServer, find_chromium  # noqa: E402

TIMES = [16000, 34000, 53000, 76000, 100000, 113000, 128000, 139000, 153000, 166000, 190000, 212000, 235000]
INK_TOLERANCE = 0.05       # of the still's ink
DIFFERENCE_SHARE = 0.10    # mean absolute difference, as a share of the still's ink
SOUND_SECONDS = 30
SOUND_SHARE = 0.999
PAGE_FILES = ["index.html", "page.js", "nolvemarisca.js", "nolvemarisca.wasm", "nolvemarisca.data"]


def grey_pixels(path):
    """The picture's 8-bit grey values, as ImageMagick converts them."""
    return subprocess.run(["convert", path, "-colorspace", "Gray", "-depth", "8", "gray:-"], check=True,
                          capture_output=True).stdout


def compare(native_path, web_path):
    a, b = grey_pixels(native_path), grey_pixels(web_path)
    if len(a) != len(b):
        return None
    ink_a = 1 - sum(a) / (255 * len(a))
    ink_b = 1 - sum(b) / (255 * len(b))
    difference = sum(abs(x - y) for x, y in zip(a, b)) / (255 * len(a))
    return ink_a, ink_b, difference


def serve_folder(web, work):
    folder = os.path.join(work, "served")
    os.makedirs(folder, exist_ok=True)
    for name in PAGE_FILES:
        os.symlink(os.path.join(web, name), os.path.join(folder, name))
    return folder


def check_stills(browser, server, build, work):
    native = os.path.join(work, "native")
    web = os.path.join(work, "web")
    os.makedirs(native)
    os.makedirs(web)
    subprocess.run([os.path.join(build, "tools/capture/nolvemarisca-capture"), "--png-at",
                    ",".join(map(str, TIMES)), "--png-dir", native, "--size", "1024x768", "-q"], check=True)
    failures = []
    print(f"{'ms':>7} {'ink native':>10} {'ink web':>8} {'ink off':>8} {'mean diff':>9} {'diff/ink':>8}")
    for ms in TIMES:
        browser.open(server.url(f"?start={ms}&nomusic&pause"))
        state = browser.wait_for("document.body.dataset.ready || document.body.dataset.error", timeout=120)
        if state != "1":
            failures.append(f"{ms} ms: the page drew no frame ({state})")
            continue
        shot = os.path.join(web, f"frame-{ms}.png")
        with open(shot, "wb") as f:
            f.write(browser.canvas_png())
        result = compare(os.path.join(native, f"frame-{ms}.png"), shot)
        if result is None:
            failures.append(f"{ms} ms: the canvas is not 1024x768")
            continue
        ink_native, ink_web, difference = result
        ink_off = abs(ink_web - ink_native) / ink_native
        print(f"{ms:>7} {ink_native:>10.5f} {ink_web:>8.5f} {100 * ink_off:>7.2f}% {difference:>9.5f} "
              f"{difference / ink_native:>8.3f}")
        if ink_off > INK_TOLERANCE:
            failures.append(f"{ms} ms: ink {ink_web:.5f} against {ink_native:.5f}")
        if difference > DIFFERENCE_SHARE * ink_native:
            failures.append(f"{ms} ms: mean difference {difference:.5f} for ink {ink_native:.5f}")
    return failures


def check_sound(browser, server, build, served):
    reference = os.path.join(served, "reference.wav")
    subprocess.run([os.path.join(build, "tools/xmrender/xmrender"), "--embedded", "-o", reference, "--seconds",
                    str(SOUND_SECONDS), "-q"], check=True)
    browser.open(server.url(f"?soundtest={SOUND_SECONDS}&reference=reference.wav"))
    result = browser.wait_for("document.body.dataset.soundResult", timeout=120)
    if not result or not result.startswith("{"):
        return [f"the page rendered no sound ({result})"]
    sound = json.loads(result)
    print(f"sound: {sound['samples']} samples, {sound['exact']} equal, {sound['within_one']} within one step, "
          f"worst {sound['worst']}")
    if sound["samples"] != SOUND_SECONDS * 44100 * 2:
        return [f"the page rendered {sound['samples']} samples"]
    if sound["within_one"] < SOUND_SHARE * sound["samples"]:
        return [f"only {sound['within_one']} of {sound['samples']} samples within one step"]
    return []


def tap(browser, code, key, virtual_key):
    """A key pressed and released at once: the show still sees it once."""
    for kind in ("keyDown", "keyUp"):
        browser.call("Input.dispatchKeyEvent", type=kind, code=code, key=key, windowsVirtualKeyCode=virtual_key)


def corner_ink(browser, work):
    """The ink of the canvas' top left corner, where the overlay prints."""
    path = os.path.join(work, "corner.png")
    with open(path, "wb") as f:
        f.write(browser.canvas_png())
    corner = subprocess.run(["convert", path, "-crop", "300x60+0+40", "+repage", "-colorspace", "Gray", "-depth",
                             "8", "gray:-"], check=True, capture_output=True).stdout
    return 1 - sum(corner) / (255 * len(corner))


def click(browser, element):
    """A real click (a user gesture) in the middle of the element."""
    box = json.loads(browser.evaluate(f"JSON.stringify(document.getElementById('{element}').getBoundingClientRect())"))
    x, y = box["x"] + box["width"] / 2, box["y"] + box["height"] / 2
    for kind in ("mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)


def open_form(browser, server, query):
    browser.open(server.url(query))
    return browser.wait_for("!document.getElementById('setup').hidden", timeout=120)


def check_run(browser, server, work):
    failures = []
    if not open_form(browser, server, ""):
        return ["the setup form did not appear"]
    click(browser, "quit")
    if not browser.wait_for("document.body.dataset.ended", timeout=30) or browser.evaluate("document.body.dataset.ready"):
        failures.append("Quit did not end the page without a show")
    # 16 s in: the title's text lies in the middle, the corner is white.
    if not open_form(browser, server, "?start=16000"):
        return failures + ["the setup form did not appear"]
    click(browser, "run")
    if browser.wait_for("document.body.dataset.ready", timeout=120) != "1":
        return ["Run started no show"]
    audio = browser.evaluate("Module.nolvAudio ? Module.nolvAudio.state + ' ' + Module.nolvAudio.sampleRate : ''")
    if audio != "running 44100":
        failures.append(f"the page's sound is '{audio}', not running at 44100 Hz")
    played = browser.wait_for("Module.nolvAudioState && Module.nolvAudioState.position > 44100", timeout=30)
    if not played:
        failures.append("the device played less than a second of music in 30 s")
    before = corner_ink(browser, work)
    tap(browser, "Space", " ", 32)
    time.sleep(1)
    after = corner_ink(browser, work)
    print(f"run: sound {audio}, overlay corner ink {before:.4f} before Space, {after:.4f} after")
    if not (before < 0.001 and after > 0.02):
        failures.append(f"Space showed no overlay (corner ink {before:.4f}, then {after:.4f})")
    tap(browser, "Escape", "Escape", 27)
    if not browser.wait_for("document.body.dataset.ended", timeout=30):
        failures.append("Escape did not end the show")
    browser.open(server.url("?start=244000&nomusic"))
    if not browser.wait_for("document.body.dataset.ended", timeout=60):
        failures.append("the show did not end after its last millisecond")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--web", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    served = serve_folder(args.web, args.work)
    server = PageServer(served)
    browser = Browser(find_chromium())
    try:
        failures = check_stills(browser, server, args.build, args.work)
        failures += check_sound(browser, server, args.build, served)
        failures += check_run(browser, server, args.work)
    finally:
        browser.close()
        server.close()
    for line in browser.console:
        if "rror" in line:
            print("page:", line)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
