// A clean voice table at 44100 Hz and small helpers to place voices directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "music/mixer.h"
#include "music/xm_song.h"
#include "song_fixture.h"

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_output_rate(44100);
        reset_voice_table();
    }

    // A voice playing sample at a fixed step (frames per output frame) with
    // settled levels: no ramp runs unless the targets change.
    static MixVoice& place_voice(int index, const XmSample& sample, double step, int32_t left, int32_t right,
                                 double position = 0.0)
    {
        MixVoice& v = voice_table[index];
        v.sample = &sample;
        set_step(v, step);
        set_position(v, position);
        v.left_target = v.last_left_target = left;
        v.right_target = v.last_right_target = right;
        v.left_level = left * 256;
        v.right_level = right * 256;
        return v;
    }

    static void set_step(MixVoice& v, double step)
    {
        const auto fixed = static_cast<uint64_t>(step * 4294967296.0);
        v.step_integer = static_cast<uint32_t>(fixed >> 32);
        v.step_fraction = static_cast<uint32_t>(fixed);
    }

    static void set_position(MixVoice& v, double position)
    {
        const auto fixed = static_cast<uint64_t>(position * 4294967296.0);
        v.position = static_cast<uint32_t>(fixed >> 32);
        v.position_fraction = static_cast<uint32_t>(fixed);
    }

    static double position_of(const MixVoice& v) { return v.position + v.position_fraction / 4294967296.0; }

    static std::vector<float> mix(int32_t frames)
    {
        std::vector<float> out(2 * static_cast<size_t>(frames), 0.0f);
        mix_voices(out.data(), frames);
        return out;
    }
};
