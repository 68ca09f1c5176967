/*
 * Builds the song's instrument list and supplies the steps the instrument makers share: filling
 * envelopes, wrapping one sample as an instrument, tuning it and setting up its loop. A maker
 * synthesises a waveform, turns it into a tuned sample, wraps that and may then attach envelopes.
 */
#include "tools/composer/instrument_set.h"

#include <utility>

#include "tools/composer/synth_dsp.h"

namespace composer {

// Sustain and loop positions are indices into the points, not ticks, and take effect only when the
// matching flags are set.
xmwriter::Envelope make_envelope(std::vector<xmwriter::EnvelopePoint> points, std::uint8_t flags, std::uint8_t sustain,
                                 std::uint8_t loop_start, std::uint8_t loop_end) {
    xmwriter::Envelope e;
    e.points = std::move(points);
    e.flags = flags;
    e.sustain = sustain;
    e.loop_start = loop_start;
    e.loop_end = loop_end;
    return e;
}

xmwriter::Instrument single_sample_instrument(const char* name, xmwriter::Sample sample) {
    xmwriter::Instrument ins;
    ins.name = name;
    sample.name = name;
    ins.samples.push_back(std::move(sample));
    // Maps every note to sample 0, the only one present.
    ins.keymap.fill(0);
    return ins;
}

void tune_to_c4(xmwriter::Sample& s, double tone_hz) {
    const Tuning t = tune_sample(tone_hz, c4_hz);
    s.relative_note = t.relative_note;
    s.finetune = t.finetune;
}

// The loop start counts frames and must lie within x, because the unsigned subtraction for the
// length would wrap otherwise. With 48000 frames and a start of 8000 the loop is 40000 long.
xmwriter::Sample looped_sample(const std::vector<double>& x, int loop_start, xmwriter::LoopType loop, double tone_hz,
                               std::uint8_t volume) {
    xmwriter::Sample s;
    s.pcm = to_pcm16(x);
    s.sixteen_bit = true;
    s.loop = loop;
    s.loop_start = static_cast<std::uint32_t>(loop_start);
    s.loop_length = static_cast<std::uint32_t>(x.size()) - s.loop_start;
    s.volume = volume;
    tune_to_c4(s, tone_hz);
    return s;
}

// The order must follow the Instrument enum, whose numbers start at 1: the kick at index 0 is
// instrument 1. Swapping two lines would swap their sounds in the patterns.
std::vector<xmwriter::Instrument> make_instruments() {
    std::vector<xmwriter::Instrument> set;
    set.push_back(make_kick(0x4B1C0001u));
    set.push_back(make_snare(0x5A4E0002u));
    set.push_back(make_closed_hat(0x48A70003u));
    set.push_back(make_open_hat(0x48A70004u));
    set.push_back(make_bass(0xBA550005u));
    set.push_back(make_pad(0x9AD00006u));
    set.push_back(make_lead(0x1EAD0007u));
    set.push_back(make_pluck(0x91C50008u));
    set.push_back(make_bell(0xBE110009u));
    set.push_back(make_noise_sweep(0x5EE9000Au));
    set.push_back(make_strings(0x57A1000Bu));
    return set;
}

}  // namespace composer
