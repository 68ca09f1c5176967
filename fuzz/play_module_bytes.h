#pragma once
// Loads bytes as an XM module through the library's interface and, when
// they load, plays them as a program would: three seconds at 44100 Hz under
// the show's profile in blocks of the show's size, the song repeating without
// end; then a minute at 8000 Hz under the tracker profile with the sinc
// filter, half the separation and some gain (slides, envelopes and fades
// that drift only over a long time), with a seek into the middle and one
// past the end. Shared by the fuzz target and the regression test so that a
// saved input is replayed exactly as the fuzzer ran it.
#include <nolv/xm.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// About three seconds of 1024-frame blocks.
constexpr int fuzz_play_blocks = 130;
// The long run, in seconds.
constexpr int fuzz_long_seconds = 60;

inline void play_module_for(nolv_xm_player* player, int frames) {
    std::vector<float> heard(2 * 1024);
    for (int done = 0; done < frames;) {
        const int n = nolv_xm_render_float(player, heard.data(), 1024);
        if (n <= 0) break;
        done += n;
    }
}

// True when the bytes loaded (and were played); false when the loader
// refused them.
inline bool play_module_bytes(const std::uint8_t* data, std::size_t size, int blocks = fuzz_play_blocks,
                              int long_seconds = fuzz_long_seconds) {
    nolv_xm_song* song = nullptr;
    if (nolv_xm_song_load_memory(data, size, &song, nullptr) != NOLV_XM_OK) return false;
    nolv_xm_player* player = nullptr;
    if (nolv_xm_player_create(song, 44100, NOLV_XM_PROFILE_SHOW, &player) == NOLV_XM_OK) {
        nolv_xm_player_set_repeat(player, -1);
        std::vector<std::int16_t> heard(2 * 1024);
        for (int i = 0; i < blocks; ++i) nolv_xm_render_int16(player, heard.data(), 1024);
        nolv_xm_player_free(player);
    }
    if (nolv_xm_player_create(song, 8000, NOLV_XM_PROFILE_TRACKER, &player) == NOLV_XM_OK) {
        nolv_xm_player_set_interpolation(player, NOLV_XM_INTERPOLATION_SINC);
        nolv_xm_player_set_separation(player, 50);
        nolv_xm_player_set_gain(player, 6.0);
        play_module_for(player, long_seconds * 8000);
        nolv_xm_player_seek_seconds(player, nolv_xm_song_play_seconds(song, 8000, NOLV_XM_PROFILE_TRACKER) / 2);
        play_module_for(player, 8000);
        nolv_xm_player_seek_seconds(player, 1e12);
        play_module_for(player, 8000);
        nolv_xm_player_free(player);
    }
    nolv_xm_song_free(song);
    return true;
}
