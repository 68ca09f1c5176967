#pragma once
// Loads bytes as an XM module through the memory stream and, when they load,
// plays them the way the sound device would hear them: a device-less wave
// output, the two seconds the block filler renders ahead, then `blocks` more
// blocks pulled one by one. Shared by the fuzz target and the regression test
// so that a saved input is replayed exactly as the fuzzer ran it. After the
// blocks the sequencer runs on alone, without mixing, for about a minute of
// ticks (slides, envelopes and fades that drift only over a long time), and
// a few last blocks mix the voices where those ticks left them.
#include "music/audio_output.h"
#include "music/player.h"
#include "music/show_streams.h"
#include "music/wave_out.h"
#include "music/xm_loader.h"
#include "music/xm_song.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace nolv::xm::detail;

// About one second of blocks after the prefill: three seconds in all.
constexpr int fuzz_play_blocks = 50;
// About a minute at 125 BPM (50 ticks a second).
constexpr int fuzz_extra_ticks = 3000;

// True when the bytes loaded (and were played); false when the loader
// refused them.
inline bool play_module_bytes(const std::uint8_t* data, std::size_t size, int blocks = fuzz_play_blocks,
                              int extra_ticks = fuzz_extra_ticks) {
    install_memory_stream(data, size);
    XmSong* song = xm_load("module bytes");
    if (song == nullptr) return false;
    ManualWaveOut device;
    set_wave_out_device(&device);
    if (audio_open(44100) && xm_play_offline(song)) {
        std::vector<std::int16_t> heard(static_cast<std::size_t>(block_frames()) * 2);
        for (int i = 0; i < blocks; ++i) pull_block(heard.data());
        for (int i = 0; i < extra_ticks; ++i) playing_player()->step_tick();
        for (int i = 0; i < 5; ++i) pull_block(heard.data());  // the voices where the ticks left them
    }
    xm_stop(song);
    xm_free(song);
    audio_close();
    set_wave_out_device(nullptr);
    return true;
}
