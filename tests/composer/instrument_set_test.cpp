// The synthesised instruments: formats, loops, envelopes and tuning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/composer/instrument_set.h"
#include "tools/composer/synth_dsp.h"

namespace {
using namespace composer;

const std::vector<xmwriter::Instrument>& instruments() {
    static const std::vector<xmwriter::Instrument> set = make_instruments();
    return set;
}

TEST(InstrumentSet, ElevenInstrumentsOfOneSampleEachWithSaneLoops) {
    ASSERT_EQ(instruments().size(), static_cast<std::size_t>(instrument_count));
    for (const xmwriter::Instrument& ins : instruments()) {
        ASSERT_EQ(ins.samples.size(), 1u) << ins.name;
        const xmwriter::Sample& s = ins.samples[0];
        EXPECT_GT(s.pcm.size(), 1000u) << ins.name;
        EXPECT_LE(s.volume, 64) << ins.name;
        if (s.loop != xmwriter::LoopType::none) {
            EXPECT_GT(s.loop_length, 0u) << ins.name;
            EXPECT_LE(s.loop_start + s.loop_length, s.pcm.size()) << ins.name;
        }
        if (!s.sixteen_bit) {
            for (std::int16_t v : s.pcm) ASSERT_TRUE(v >= -128 && v <= 127) << ins.name;
        }
        for (const xmwriter::Envelope* e : {&ins.volume_envelope, &ins.panning_envelope}) {
            EXPECT_LE(e->points.size(), 12u) << ins.name;
            for (std::size_t i = 1; i < e->points.size(); ++i)
                EXPECT_GT(e->points[i].x, e->points[i - 1].x) << ins.name;
            for (const xmwriter::EnvelopePoint& p : e->points) EXPECT_LE(p.y, 64) << ins.name;
            if (e->flags & xmwriter::envelope_sustain) {
                EXPECT_LT(e->sustain, e->points.size()) << ins.name;
            }
            if (e->flags & xmwriter::envelope_loop) {
                EXPECT_LT(e->loop_start, e->loop_end) << ins.name;
                EXPECT_LT(e->loop_end, e->points.size()) << ins.name;
            }
        }
    }
}

TEST(InstrumentSet, UsesEveryKindOfSampleAndEnvelope) {
    int eight = 0, sixteen = 0, forward = 0, ping_pong = 0, sustain = 0, env_loop = 0, panning = 0, vibrato = 0;
    for (const xmwriter::Instrument& ins : instruments()) {
        const xmwriter::Sample& s = ins.samples[0];
        (s.sixteen_bit ? sixteen : eight) += 1;
        forward += s.loop == xmwriter::LoopType::forward;
        ping_pong += s.loop == xmwriter::LoopType::ping_pong;
        sustain += (ins.volume_envelope.flags & xmwriter::envelope_sustain) != 0;
        env_loop += (ins.volume_envelope.flags & xmwriter::envelope_loop) != 0;
        panning += (ins.panning_envelope.flags & xmwriter::envelope_on) != 0;
        vibrato += ins.vibrato_depth != 0 && ins.vibrato_rate != 0;
    }
    EXPECT_GT(eight, 0);
    EXPECT_GT(sixteen, 0);
    EXPECT_GT(forward, 0);
    EXPECT_GT(ping_pong, 0);
    EXPECT_GT(sustain, 0);
    EXPECT_GT(env_loop, 0);
    EXPECT_EQ(panning, 1);
    EXPECT_GT(vibrato, 0);
}

// A forward loop must join without a step: the jump from the loop's last
// frame back to its first is no larger than the largest step inside it.
TEST(InstrumentSet, ForwardLoopsJoinSmoothly) {
    for (const xmwriter::Instrument& ins : instruments()) {
        const xmwriter::Sample& s = ins.samples[0];
        if (s.loop != xmwriter::LoopType::forward) continue;
        const std::size_t a = s.loop_start, b = s.loop_start + s.loop_length;
        int largest = 0;
        for (std::size_t i = a + 1; i < b; ++i) largest = std::max(largest, std::abs(s.pcm[i] - s.pcm[i - 1]));
        EXPECT_LE(std::abs(s.pcm[a] - s.pcm[b - 1]), largest) << ins.name;
    }
}

TEST(InstrumentSet, SameSeedsSameSounds) {
    const std::vector<xmwriter::Instrument> again = make_instruments();
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].samples[0].pcm, instruments()[i].samples[0].pcm);
    EXPECT_NE(make_pluck(1).samples[0].pcm, make_pluck(2).samples[0].pcm);
}

TEST(SampleTuning, RelativeNoteAndFinetuneBringNotesToPitch) {
    struct Case {
        double tone_hz;
        double target_hz;
    };
    for (const Case c : {Case{64.599, 261.6256}, Case{134.58, 261.6256}, Case{293.02, 261.6256}, Case{220.0, 261.6256},
                         Case{8363.0, 8363.0}, Case{44100.0 / 150.5, 440.0}}) {
        const Tuning t = tune_sample(c.tone_hz, c.target_hz);
        EXPECT_EQ(t.finetune % 2, 0);
        for (int note : {24, 48, 60, 72}) {
            const double want = c.target_hz * std::pow(2.0, (note - 48) / 12.0);
            const double cents = 1200.0 * std::log2(played_hz(note, t, c.tone_hz) / want);
            EXPECT_LT(std::fabs(cents), 1.0) << c.tone_hz << " note " << note;
        }
    }
    EXPECT_NEAR(note_hz(57), 440.0, 1e-9);
    EXPECT_NEAR(note_hz(48), 261.6256, 1e-3);
}

}  // namespace
