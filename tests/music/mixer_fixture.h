// A clean voice table at 44100 Hz and small helpers to place voices directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "music/channel.h"
#include "music/mixer.h"
#include "music/channel.h"
#include "music/xm_song.h"
#include "song_fixture.h"

using namespace nolv::xm::detail;

// What update_voice takes from the song and its player.
struct VoiceSong {
    uint16_t flags = 0;  // linear_frequencies
    int32_t global_volume = 0;
};

class MixerTest : public ::testing::Test {
protected:
    Mixer mixer{};
    void SetUp() override {
        set_output_rate(mixer, 44100);
        reset_voice_table(mixer);
    }

    // A voice playing sample at a fixed step (frames per output frame) with
    // settled levels: no ramp runs unless the targets change.
    MixVoice& place_voice(int index, const XmSample& sample, double step, int32_t left, int32_t right,
                          double position = 0.0) {
        MixVoice& v = mixer.voices[index];
        v.sample = &sample;
        set_step(v, step);
        set_position(v, position);
        v.left_target = v.last_left_target = left;
        v.right_target = v.last_right_target = right;
        v.left_level = left * 256;
        v.right_level = right * 256;
        return v;
    }

    static void set_step(MixVoice& v, double step) {
        const auto fixed = static_cast<uint64_t>(step * 4294967296.0);
        v.step_integer = static_cast<uint32_t>(fixed >> 32);
        v.step_fraction = static_cast<uint32_t>(fixed);
    }

    static void set_position(MixVoice& v, double position) {
        const auto fixed = static_cast<uint64_t>(position * 4294967296.0);
        v.position = static_cast<uint32_t>(fixed >> 32);
        v.position_fraction = static_cast<uint32_t>(fixed);
    }

    static double position_of(const MixVoice& v) { return v.position + v.position_fraction / 4294967296.0; }

    std::vector<float> mix(int32_t frames) {
        std::vector<float> out(2 * static_cast<size_t>(frames), 0.0f);
        mix_voices(mixer, out.data(), frames);
        return out;
    }

    // Turns the channel's requests into voice parameters under the song's
    // frequency table and global volume.
    void update(ChannelState& channel, const XmSample& sample, const VoiceSong& song) {
        update_voice(mixer, channel, sample, song.flags & linear_frequencies, song.global_volume);
    }

    MixVoice* voice_table = mixer.voices;
};
