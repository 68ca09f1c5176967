#!/usr/bin/env python3
"""render_wav.py IN.xm OUT.wav: renders one pass through an XM module (until
it comes back to an order position it has played) to a 44100 Hz 16-bit
stereo WAV file through the shared nolv-xm library's C interface (ctypes).

The library is the one NOLV_XM_LIBRARY names, or libnolv-xm.so.1 as the
dynamic loader finds it (LD_LIBRARY_PATH, the system's library folders).
"""
import ctypes
import os
import sys
import wave

RATE = 44100
BLOCK_FRAMES = 4096
NOLV_XM_OK = 0
NOLV_XM_PROFILE_TRACKER = 0
MESSAGE_SIZE = 256


class LoadReport(ctypes.Structure):
    _fields_ = [("status", ctypes.c_int),
                ("message", ctypes.c_char * MESSAGE_SIZE),
                ("warning", ctypes.c_char * MESSAGE_SIZE)]


def load_library():
    lib = ctypes.CDLL(os.environ.get("NOLV_XM_LIBRARY") or "libnolv-xm.so.1")
    handle = ctypes.c_void_p
    lib.nolv_xm_version_string.restype = ctypes.c_char_p
    lib.nolv_xm_song_load_file.argtypes = [ctypes.c_char_p, ctypes.POINTER(handle), ctypes.POINTER(LoadReport)]
    lib.nolv_xm_song_free.argtypes = [handle]
    lib.nolv_xm_song_free.restype = None
    lib.nolv_xm_player_create.argtypes = [handle, ctypes.c_int, ctypes.c_int, ctypes.POINTER(handle)]
    lib.nolv_xm_player_free.argtypes = [handle]
    lib.nolv_xm_player_free.restype = None
    lib.nolv_xm_render_int16.argtypes = [handle, ctypes.POINTER(ctypes.c_int16), ctypes.c_int]
    return lib


def render(lib, song, out):
    """Writes the pass's frames to out (a wave writer); returns their count."""
    player = ctypes.c_void_p()
    if lib.nolv_xm_player_create(song, RATE, NOLV_XM_PROFILE_TRACKER, ctypes.byref(player)) != NOLV_XM_OK:
        raise MemoryError("cannot create a player")
    try:
        block = (ctypes.c_int16 * (2 * BLOCK_FRAMES))()
        total = 0
        while True:
            n = lib.nolv_xm_render_int16(player, block, BLOCK_FRAMES)
            if n <= 0:
                return total
            # wave writes the bytes as they are: little-endian on the machines
            # this runs on, as WAV wants.
            out.writeframes(bytes(memoryview(block).cast("B")[:4 * n]))
            total += n
    finally:
        lib.nolv_xm_player_free(player)


def main(argv):
    if len(argv) == 2 and argv[1] in ("-h", "--help"):
        print("usage: render_wav.py IN.xm OUT.wav\n"
              "Renders one pass through the module to 44100 Hz 16-bit stereo WAV.")
        return 0
    if len(argv) != 3:
        print("usage: render_wav.py IN.xm OUT.wav (--help for more)", file=sys.stderr)
        return 2
    if sys.byteorder != "little":
        print("render_wav.py: writes the samples as the machine holds them: little-endian only",
              file=sys.stderr)
        return 1
    lib = load_library()
    song = ctypes.c_void_p()
    report = LoadReport()
    if lib.nolv_xm_song_load_file(os.fsencode(argv[1]), ctypes.byref(song), ctypes.byref(report)) != NOLV_XM_OK:
        print(f"render_wav.py: {argv[1]}: {report.message.decode(errors='replace')}", file=sys.stderr)
        return 1
    # Written to a temporary name and renamed at the end: a failed run leaves
    # no half-written OUT.wav behind.
    temporary = argv[2] + ".part"
    try:
        with wave.open(temporary, "wb") as out:
            out.setnchannels(2)
            out.setsampwidth(2)
            out.setframerate(RATE)
            frames = render(lib, song, out)
        os.replace(temporary, argv[2])
    except OSError as e:
        print(f"render_wav.py: cannot write {argv[2]}: {e.strerror}", file=sys.stderr)
        if os.path.exists(temporary):
            os.remove(temporary)
        return 1
    finally:
        lib.nolv_xm_song_free(song)
    print(f"{argv[2]}: {frames} frames ({frames / RATE:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
