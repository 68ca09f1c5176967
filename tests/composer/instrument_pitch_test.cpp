// Each pitched instrument, played through the show's loader and player,
// sounds at the note it is given.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "music/player.h"
#include "music/xm_loader.h"
#include "music/xm_song.h"
#include "tools/composer/instrument_set.h"
#include "tools/composer/synth_dsp.h"

using namespace nolv::xm::detail;

namespace {
using namespace composer;

// A module that plays one note of one instrument and holds it.
std::vector<std::uint8_t> one_note_module(const xmwriter::Instrument& ins, int note) {
    xmwriter::Module m;
    m.channel_count = 2;
    m.default_tempo = 3;
    m.default_bpm = 64;
    m.orders = {0};
    xmwriter::Pattern& p = m.patterns.emplace_back(xmwriter::make_pattern(64, 2));
    p.at(0, 0) = {static_cast<std::uint8_t>(note + 1), 1, 0x50, 0, 0};
    m.instruments.push_back(ins);
    return xmwriter::write_xm(m);
}

// The fundamental by autocorrelation: the shortest lag whose correlation
// comes close to the best one, refined between frames by a parabola.
double fundamental_hz(const std::vector<float>& x) {
    const int min_lag = 20, max_lag = 2000;
    const int n = static_cast<int>(x.size()) - max_lag;
    std::vector<double> r(max_lag + 1, 0.0);
    double best = 0.0;
    for (int lag = min_lag; lag <= max_lag; ++lag) {
        for (int i = 0; i < n; ++i) r[lag] += static_cast<double>(x[i]) * x[i + lag];
        best = std::max(best, r[lag]);
    }
    for (int lag = min_lag + 1; lag < max_lag; ++lag) {
        if (r[lag] < 0.9 * best || r[lag] < r[lag - 1] || r[lag] < r[lag + 1]) continue;
        const double shift = 0.5 * (r[lag - 1] - r[lag + 1]) / (r[lag - 1] - 2 * r[lag] + r[lag + 1]);
        return synth_rate / (lag + shift);
    }
    return 0.0;
}

TEST(InstrumentPitch, PitchedInstrumentsSoundAtTheirNotes) {
    struct Case {
        int instrument;
        int note;
    };
    const Case cases[] = {{bass, 33}, {bass, 26},  {pad, 45},     {pad, 57},    {lead, 57},
                          {lead, 69}, {pluck, 57}, {strings, 45}, {strings, 52}};
    const std::vector<xmwriter::Instrument> set = make_instruments();
    for (const Case c : cases) {
        const std::vector<std::uint8_t> bytes =
            one_note_module(set[static_cast<std::size_t>(c.instrument - 1)], c.note);
        std::string error;
        XmSong* song = xm_load_memory(bytes.data(), bytes.size(), &error);
        ASSERT_NE(song, nullptr) << error;
        XmPlayer player(*song, synth_rate);
        const int skip = synth_rate / 4, length = synth_rate / 4;
        std::vector<float> stereo(2 * static_cast<std::size_t>(skip + length));
        player.render(stereo.data(), skip + length);
        std::vector<float> left;
        for (int i = skip; i < skip + length; ++i) left.push_back(stereo[2 * static_cast<std::size_t>(i)]);
        const double cents = 1200.0 * std::log2(fundamental_hz(left) / note_hz(c.note));
        EXPECT_LT(std::fabs(cents), 5.0) << "instrument " << c.instrument << " note " << c.note << ": " << cents
                                         << " cents";
        xm_free(song);
    }
}

}  // namespace
