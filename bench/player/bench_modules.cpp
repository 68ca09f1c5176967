#include "bench/player/bench_modules.h"

#include "resources/embedded_resources.h"
#include "tools/xmwriter/xm_writer.h"

#include <cmath>

namespace {

constexpr int dense_channels = 20;
constexpr int dense_patterns = 4;

// A looping 16-bit tone: a few harmonics, so interpolation has work to do.
xmwriter::Sample tone(int frames, int harmonics, xmwriter::LoopType loop) {
    xmwriter::Sample s;
    s.sixteen_bit = true;
    s.loop = loop;
    s.loop_start = static_cast<std::uint32_t>(frames / 4);
    s.loop_length = static_cast<std::uint32_t>(frames - frames / 4);
    for (int i = 0; i < frames; ++i) {
        double v = 0;
        for (int h = 1; h <= harmonics; ++h) v += std::sin(6.283185307179586 * h * i * 8.0 / frames) / h;
        s.pcm.push_back(static_cast<std::int16_t>(std::lround(v * 9000)));
    }
    return s;
}

xmwriter::Instrument instrument_of(xmwriter::Sample s) {
    xmwriter::Instrument ins;
    ins.samples = {std::move(s)};
    ins.volume_envelope.points = {{0, 64}, {6, 48}, {30, 20}};
    ins.volume_envelope.flags = xmwriter::envelope_on;
    ins.fadeout = 512;
    return ins;
}

}  // namespace

std::vector<std::uint8_t> dense_module_bytes() {
    xmwriter::Module m;
    m.name = "dense twenty";
    m.channel_count = dense_channels;
    m.default_tempo = 3;
    m.default_bpm = 125;
    m.orders = {0, 1, 2, 3};
    m.instruments = {instrument_of(tone(4000, 5, xmwriter::LoopType::forward)),
                     instrument_of(tone(2600, 3, xmwriter::LoopType::ping_pong)),
                     instrument_of(tone(7000, 7, xmwriter::LoopType::forward)),
                     instrument_of(tone(1800, 2, xmwriter::LoopType::ping_pong))};
    for (int p = 0; p < dense_patterns; ++p) {
        xmwriter::Pattern pat = xmwriter::make_pattern(64, dense_channels);
        for (int row = 0; row < 64; ++row) {
            for (int ch = 0; ch < dense_channels; ++ch) {
                const int note = 25 + (row * 7 + ch * 5 + p * 3) % 48;
                const auto volume = static_cast<std::uint8_t>(0x20 + (row + ch) % 0x20);
                pat.at(row, ch) = {static_cast<std::uint8_t>(note), static_cast<std::uint8_t>(1 + (ch + p) % 4), volume,
                                   0, 0};
            }
        }
        m.patterns.push_back(std::move(pat));
    }
    return xmwriter::write_xm(m);
}

namespace {

// An 8-bit sample as the trackers of small modules use them: a short
// single-cycle loop, or a one-shot decaying noise burst for drums.
xmwriter::Sample chip(int frames, bool drum, std::uint32_t seed) {
    xmwriter::Sample s;
    s.loop = drum ? xmwriter::LoopType::none : xmwriter::LoopType::forward;
    s.loop_start = 0;
    s.loop_length = drum ? 0 : static_cast<std::uint32_t>(frames);
    for (int i = 0; i < frames; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = static_cast<double>(seed >> 8) / (1u << 24) * 2.0 - 1.0;
        const double wave = drum ? noise * std::exp(-6.0 * i / frames) : std::sin(6.283185307179586 * i / frames);
        s.pcm.push_back(static_cast<std::int16_t>(std::lround(wave * 100)));
    }
    return s;
}

// A small module in the usual shape: speed 6 at 125 BPM, notes on some
// rows only, volume-column levels and a few running effects (arpeggio,
// vibrato, slides) so that every tick has work besides mixing.
std::vector<std::uint8_t> sparse_module_bytes(int channels, const char* name, int every,
                                              std::vector<xmwriter::Instrument> instruments) {
    xmwriter::Module m;
    m.name = name;
    m.channel_count = static_cast<std::uint16_t>(channels);
    m.default_tempo = 6;
    m.default_bpm = 125;
    m.orders = {0, 1, 0, 1};
    m.instruments = std::move(instruments);
    const std::uint8_t effects[][2] = {{0x0, 0x37}, {0x4, 0x46}, {0xA, 0x02}, {0x1, 0x03}, {0x0, 0x00}};
    for (int p = 0; p < 2; ++p) {
        xmwriter::Pattern pat = xmwriter::make_pattern(64, channels);
        for (int row = 0; row < 64; ++row) {
            for (int ch = 0; ch < channels; ++ch) {
                const bool note_row = (row + ch * 3) % every == 0;
                const auto* fx = effects[(row / 4 + ch + p) % 5];
                xmwriter::Cell& c = pat.at(row, ch);
                if (note_row) {
                    c.note = static_cast<std::uint8_t>(37 + (row * 5 + ch * 7 + p * 2) % 24);
                    c.instrument = static_cast<std::uint8_t>(1 + (ch + row / 16) % 4);
                    c.volume = static_cast<std::uint8_t>(0x30 + (row + ch) % 0x20);
                }
                c.effect = fx[0];
                c.param = fx[1];
            }
        }
        m.patterns.push_back(std::move(pat));
    }
    return xmwriter::write_xm(m);
}

std::vector<xmwriter::Instrument> chip_instruments() {
    return {instrument_of(chip(64, false, 1)), instrument_of(chip(32, false, 2)), instrument_of(chip(3000, true, 3)),
            instrument_of(chip(128, false, 4))};
}

// Longer 16-bit tones beside the short 8-bit loops and the drum.
std::vector<xmwriter::Instrument> mixed_instruments() {
    return {instrument_of(tone(4000, 5, xmwriter::LoopType::forward)), instrument_of(chip(64, false, 1)),
            instrument_of(tone(2600, 3, xmwriter::LoopType::ping_pong)), instrument_of(chip(3000, true, 3))};
}

}  // namespace

std::vector<BenchModule> bench_modules() {
    std::vector<BenchModule> modules{{"dense20", dense_module_bytes()},
                                     {"sparse4", sparse_module_bytes(4, "sparse four", 4, chip_instruments())},
                                     {"mod6", sparse_module_bytes(6, "six channels", 2, chip_instruments())},
                                     {"wide22", sparse_module_bytes(22, "twenty-two", 2, mixed_instruments())}};
    if (auto song = find_embedded_resource("XM", 101))
        modules.push_back({"embedded", std::vector<std::uint8_t>(song->data, song->data + song->size)});
    return modules;
}
