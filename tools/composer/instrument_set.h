#pragma once
// The song's eleven instruments, all synthesised here from fixed seeds.
// Instrument numbers as the patterns use them (1-based, as in the file).
#include <cstdint>
#include <vector>

#include "tools/xmwriter/xm_writer.h"

namespace composer {

enum Instrument : std::uint8_t {
    kick = 1,
    snare,
    closed_hat,
    open_hat,
    bass,
    pad,
    lead,
    pluck,
    bell,
    noise_sweep,
    strings,
};
constexpr int instrument_count = 11;

// Drums (drum_kit.cpp).
xmwriter::Instrument make_kick(std::uint32_t seed);
xmwriter::Instrument make_snare(std::uint32_t seed);
xmwriter::Instrument make_closed_hat(std::uint32_t seed);
xmwriter::Instrument make_open_hat(std::uint32_t seed);
// Sustained tones (tone_instruments.cpp).
xmwriter::Instrument make_bass(std::uint32_t seed);
xmwriter::Instrument make_pad(std::uint32_t seed);
xmwriter::Instrument make_lead(std::uint32_t seed);
xmwriter::Instrument make_strings(std::uint32_t seed);
// Struck and swept sounds (struck_instruments.cpp).
xmwriter::Instrument make_pluck(std::uint32_t seed);
xmwriter::Instrument make_bell(std::uint32_t seed);
xmwriter::Instrument make_noise_sweep(std::uint32_t seed);

// All eleven, in instrument-number order, each from its own fixed seed.
std::vector<xmwriter::Instrument> make_instruments();

// Helpers shared by the instrument files.
// Middle C: every instrument is tuned so that note C-4 plays its tone here.
constexpr double c4_hz = 261.6255653;
xmwriter::Envelope make_envelope(std::vector<xmwriter::EnvelopePoint> points, std::uint8_t flags,
                                 std::uint8_t sustain = 0, std::uint8_t loop_start = 0, std::uint8_t loop_end = 0);
xmwriter::Instrument single_sample_instrument(const char* name, xmwriter::Sample sample);
// Sets the relative note and finetune so that C-4 plays a recorded tone of
// tone_hz at c4_hz.
void tune_to_c4(xmwriter::Sample& s, double tone_hz);
// A 16-bit sample of x, looped from loop_start to its end, tuned to C-4.
xmwriter::Sample looped_sample(const std::vector<double>& x, int loop_start, xmwriter::LoopType loop, double tone_hz,
                               std::uint8_t volume);

}  // namespace composer
