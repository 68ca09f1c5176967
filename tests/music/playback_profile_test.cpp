// The two playback profiles on one tiny module per behaviour in which they
// differ: the show profile as the show's player has always played, the
// tracker profile as FastTracker 2 plays it (found by comparing with libxmp
// and libopenmpt; no other player is needed here). Each case records one
// value after every tick of the first rows under both profiles.
#include "music/player.h"
#include "music/xm_loader.h"
#include "tools/xmwriter/xm_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace nolv::xm::detail;

// Hand-laid tables: the formatter leaves this file as it is.
// clang-format off

namespace {

using xmwriter::Cell;
using Values = std::vector<int>;

constexpr std::uint8_t C4 = xmwriter::note_of(4, 0), G4 = xmwriter::note_of(4, 7), C5 = xmwriter::note_of(5, 0);
constexpr std::uint8_t B4 = xmwriter::note_of(4, 11), A3 = xmwriter::note_of(3, 9);
constexpr std::uint8_t E7 = xmwriter::note_of(7, 4), As7 = xmwriter::note_of(7, 10), B7 = xmwriter::note_of(7, 11);
constexpr std::uint8_t fx_E = 0x0E, fx_F = 0x0F, fx_K = 20, fx_T = 29;

struct Put {
    int row, channel;
    Cell cell;
    int pattern = 0;
};

// The mixer's ramp lengths differ too; the player's output shows them in
// tracker_ramp_test.cpp.
//
// Two channels, two patterns of 8 rows (orders 0, 1), speed 6; instrument
// 1 a looped 16-bit wave without envelopes, instrument 2 a one-shot of 1000
// frames with a panning envelope.
xmwriter::Module profile_module(const std::vector<Put>& puts) {
    xmwriter::Module m;
    m.channel_count = 2;
    m.orders = {0, 1};
    m.patterns = {xmwriter::make_pattern(8, 2), xmwriter::make_pattern(8, 2)};
    xmwriter::Instrument wave;
    xmwriter::Sample& s = wave.samples.emplace_back();
    s.sixteen_bit = true;
    for (int i = 0; i < 64; ++i) s.pcm.push_back(static_cast<std::int16_t>((i - 32) * 500));
    s.loop = xmwriter::LoopType::forward;
    s.loop_length = 64;
    xmwriter::Instrument shot;
    xmwriter::Sample& t = shot.samples.emplace_back();
    t.pcm.assign(1000, 40);
    t.panning = 100;
    shot.panning_envelope.points = {{0, 40}, {50, 40}};
    shot.panning_envelope.flags = xmwriter::envelope_on;
    m.instruments = {wave, shot};
    for (const Put& p : puts) m.patterns[static_cast<std::size_t>(p.pattern)].at(p.row, p.channel) = p.cell;
    return m;
}

struct SongDeleter {
    void operator()(XmSong* song) const { xm_free(song); }
};

using Measure = std::function<int(const XmPlayer&)>;

struct ProfileCase {
    const char* behaviour;
    std::vector<Put> puts;
    int ticks;  // recorded after each tick
    Measure measure;
    Values show;
    Values tracker;
    std::function<void(xmwriter::Module&)> tweak = nullptr;
    bool mixed = false;  // renders each tick, so that one-shot samples end
};

Values play(const ProfileCase& c, PlaybackProfile profile) {
    xmwriter::Module m = profile_module(c.puts);
    if (c.tweak) c.tweak(m);
    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(m);
    std::string error;
    std::unique_ptr<XmSong, SongDeleter> song(xm_load_memory(bytes.data(), bytes.size(), &error));
    EXPECT_TRUE(song) << error;
    if (!song) return {};
    XmPlayer player(*song, 44100, profile);
    Values values;
    for (int i = 0; i < c.ticks; ++i) {
        if (c.mixed)
            player.skip_tick();
        else
            player.step_tick();
        values.push_back(c.measure(player));
    }
    return values;
}

Measure period_of(int ch) {
    return [ch](const XmPlayer& p) { return p.channels[ch].period; };
}
Measure volume_of(int ch) {
    return [ch](const XmPlayer& p) { return p.channels[ch].volume; };
}
// The voice's volume: 0..127 in the show profile, 0..32640 (8 bits more)
// in the tracker profile.
Measure heard_volume_of(int ch) {
    return [ch](const XmPlayer& p) { return p.channels[ch].voice->volume; };
}
Measure row_of() {
    return [](const XmPlayer& p) { return p.order * 100 + p.row; };
}

const ProfileCase cases[] = {
    {"tone portamento from the volume column: the note is a target, not a jump",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {G4, 0, 0xF1, 0, 0}}},
     9, period_of(0),
     {4608, 4608, 4608, 4608, 4608, 4608, 4160, 4160, 4160},
     {4608, 4608, 4608, 4608, 4608, 4608, 4608, 4544, 4480}},
    {"volume-column slides wait for the later ticks",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {0, 0, 0x64, 0, 0}}},
     9, volume_of(0),
     {32, 32, 32, 32, 32, 32, 28, 24, 20},
     {32, 32, 32, 32, 32, 32, 32, 28, 24}},
    {"volume-column slides with 0 repeat the last one's amount, up or down",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {0, 0, 0x62, 0, 0}}, {2, 0, {0, 0, 0x60, 0, 0}}, {3, 0, {0, 0, 0x70, 0, 0}}},
     24, volume_of(0),
     {32, 32, 32, 32, 32, 32, 30, 28, 26, 24, 22, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20},
     {32, 32, 32, 32, 32, 32, 32, 30, 28, 26, 24, 22, 22, 20, 18, 16, 14, 12, 12, 14, 16, 18, 20, 22}},
    {"9xx only moves its own row's note, and past the end the note is silent",
     {{0, 0, {C4, 2, 0, 9, 0x02}}, {1, 0, {0, 0, 0, 9, 0x01}}, {2, 0, {C4, 2, 0, 0, 0}}, {3, 0, {C4, 2, 0, 9, 0x10}}},
     19, [](const XmPlayer& p) {
         const MixVoice& v = *p.channels[0].voice;
         return v.sample ? static_cast<int>(v.sample->length) * 10000 + static_cast<int>(v.position) : -1;
     },
     {10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512,
      10000512, 10000256, 10000256, 10000256, 10000256, 10000256, 10000256, 10000000},
     {10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512, 10000512,
      10000512, 10000000, 10000000, 10000000, 10000000, 10000000, 10000000, 0}},
    {"1xx and 2xx share one memory",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {0, 0, 0, 2, 0x04}}, {2, 0, {0, 0, 0, 1, 0x00}}},
     14, period_of(0),
     {4608, 4608, 4608, 4608, 4608, 4608, 4608, 4624, 4640, 4656, 4672, 4688, 4688, 4688},
     {4608, 4608, 4608, 4608, 4608, 4608, 4608, 4624, 4640, 4656, 4672, 4688, 4688, 4672}},
    {"9xx beside a tone portamento in the volume column is ignored, its memory too",
     {{0, 0, {C4, 2, 0, 0, 0}}, {1, 0, {0, 0, 0xF1, 9, 0x02}}, {2, 0, {C4, 2, 0, 9, 0x00}}},
     13, [](const XmPlayer& p) {
         const MixVoice& v = *p.channels[0].voice;
         return v.sample ? static_cast<int>(v.position) : -1;
     },
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"EBy keeps its own memory",
     {{0, 0, {C4, 1, 0x30, fx_E, 0xA4}}, {1, 0, {0, 0, 0, fx_E, 0xB2}}, {2, 0, {0, 0, 0, fx_E, 0xA0}},
      {3, 0, {0, 0, 0, fx_E, 0xB0}}},
     19, volume_of(0),
     {36, 36, 36, 36, 36, 36, 34, 34, 34, 34, 34, 34, 36, 36, 36, 36, 36, 36, 34},
     {36, 36, 36, 36, 36, 36, 34, 34, 34, 34, 34, 34, 38, 38, 38, 38, 38, 38, 36}},
    {"E5y tunes its own row's note, (y - 8) * 16, and nothing after it",
     {{0, 0, {C4, 1, 0, fx_E, 0x5F}}, {1, 0, {C4, 1, 0, 0, 0}}},
     7, period_of(0),
     {4608, 4608, 4608, 4608, 4608, 4608, 4601},
     {4552, 4552, 4552, 4552, 4552, 4552, 4608}},
    {"Kxx keys off at its tick, and without a volume envelope the volume drops",
     {{0, 0, {C4, 1, 0x30, fx_K, 0x03}}},
     6, [](const XmPlayer& p) { return p.channels[0].released * 100 + p.channels[0].volume; },
     {132, 132, 132, 132, 132, 132},
     {32, 32, 32, 0, 0, 0}},
    {"Kxx: an envelope held at its sustain point moves past it on tick xx itself",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {0, 0, 0, fx_K, 0x02}}},
     12, [](const XmPlayer& p) { return p.channels[0].volume_envelope.output; },
     {0, 0, 0, 0, 0, 0, 0, 4, 8, 12, 16, 20},
     {0, 0, 0, 0, 0, 0, 0, 0, 4, 8, 12, 16},
     [](xmwriter::Module& m) {
         xmwriter::Envelope& vol = m.instruments[0].volume_envelope;
         vol.points = {{0, 0}, {10, 40}};
         vol.sustain = 0;
         vol.flags = xmwriter::envelope_on | xmwriter::envelope_sustain;
     }},
    {"Kxx beside an instrument number without a note keeps the volume the number has set",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {0, 1, 0, fx_K, 0x02}}},
     10, heard_volume_of(0),
     {63, 63, 63, 63, 63, 63, 0, 0, 0, 0},
     {16320, 16320, 16320, 16320, 16320, 16320, 32640, 32640, 32640, 32640}},
    {"key off without a volume envelope: a later volume brings the note back",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {xmwriter::key_off, 0, 0, 0, 0}}, {2, 0, {0, 0, 0x28, 0, 0}}},
     13, heard_volume_of(0),
     {63, 63, 63, 63, 63, 63, 0, 0, 0, 0, 0, 0, 0},
     {16320, 16320, 16320, 16320, 16320, 16320, 0, 0, 0, 0, 0, 0, 12240}},
    {"key off without a volume envelope beside a volume in the volume column: the volume is heard",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {xmwriter::key_off, 0, 0x28, 0, 0}}},
     7, heard_volume_of(0),
     {63, 63, 63, 63, 63, 63, 0},
     {16320, 16320, 16320, 16320, 16320, 16320, 12240}},
    {"key off without a volume envelope: no fadeout runs, so a later volume brings the note back in full",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {xmwriter::key_off, 0, 0, 0, 0}}, {2, 0, {0, 0, 0x28, 0, 0}}},
     13, [](const XmPlayer& p) { return p.channels[0].fadeout; },
     {65536, 65536, 65536, 65536, 65536, 65536, 57536, 49536, 41536, 33536, 25536, 17536, 9536},
     {65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536},
     [](xmwriter::Module& m) { m.instruments[0].fadeout = 4000; }},
    // The same in both profiles: beside an instrument number the tracker's
    // key off keeps the volume, and the fadeout runs without an envelope too.
    {"key off beside an instrument number without a volume envelope: the note fades out",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {0, 1, 0, fx_K, 0x00}}},
     9, [](const XmPlayer& p) { return p.channels[0].fadeout; },
     {65536, 65536, 65536, 65536, 65536, 65536, 57536, 49536, 41536},
     {65536, 65536, 65536, 65536, 65536, 65536, 57536, 49536, 41536},
     [](xmwriter::Module& m) { m.instruments[0].fadeout = 4000; }},
    {"a note without an instrument number starts the vibrato again",
     {{0, 0, {C4, 1, 0, 4, 0x48}}, {1, 0, {C4, 0, 0, 4, 0}}},
     9, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {0, 0, -24, -44, -56, -60, -56, -56, -44},
     {0, 0, -24, -44, -56, -60, 0, 0, -24}},
    {"the volume column's fine slides with 0 repeat the last one, sharing EAy's and EBy's memories",
     {{0, 0, {C4, 1, 0x84, 0, 0}}, {1, 0, {0, 0, 0x80, 0, 0}}, {2, 0, {0, 0, 0, fx_E, 0xB0}}, {3, 0, {0, 0, 0x92, 0, 0}},
      {4, 0, {0, 0, 0, fx_E, 0xA0}}},
     25, volume_of(0),
     {60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 62, 62, 62, 62, 62, 62, 62},
     {60, 60, 60, 60, 60, 60, 56, 56, 56, 56, 56, 56, 52, 52, 52, 52, 52, 52, 54, 54, 54, 54, 54, 54, 56}},
    {"a note without an instrument number starts the auto-vibrato and its sweep again",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {C4, 0, 0, 0, 0}}},
     9, [](const XmPlayer& p) { return p.channels[0].autovibrato_ticks * 1000 + p.channels[0].autovibrato_position; },
     {1032, 2064, 3096, 4128, 5160, 6192, 7224, 8000, 9032},
     {1032, 2064, 3096, 4128, 5160, 6192, 1032, 2064, 3096},
     [](xmwriter::Module& m) {
         xmwriter::Instrument& ins = m.instruments[0];
         ins.vibrato_sweep = 10;
         ins.vibrato_depth = 4;
         ins.vibrato_rate = 32;
     }},
    {"key off: an envelope held at its sustain point plays its first step past it on the key off's own tick",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {xmwriter::key_off, 0, 0, 0, 0}}},
     9, [](const XmPlayer& p) { return p.channels[0].volume_envelope.output; },
     {0, 0, 0, 0, 0, 0, 0, 4, 8},
     {0, 0, 0, 0, 0, 0, 4, 8, 12},
     [](xmwriter::Module& m) {
         xmwriter::Envelope& vol = m.instruments[0].volume_envelope;
         vol.points = {{0, 0}, {10, 40}};
         vol.sustain = 0;
         vol.flags = xmwriter::envelope_on | xmwriter::envelope_sustain;
     }},
    {"E90 on a row without a note retriggers on the first tick",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {0, 0, 0, fx_E, 0x90}}, {2, 0, {0, 0, 0, fx_E, 0x93}}},
     13, [](const XmPlayer& p) { return p.channels[0].voice->index; },
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 32, 32, 32, 32, 32, 32, 32}},
    {"a key off beside an instrument number keeps the note sounding",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {xmwriter::key_off, 1, 0, 0, 0}}},
     7, heard_volume_of(0),
     {63, 63, 63, 63, 63, 63, 0},
     {16320, 16320, 16320, 16320, 16320, 16320, 32640}},
    {"a key off beside an instrument number on a note keyed off already leaves it silent",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {xmwriter::key_off, 0, 0, 0, 0}}, {2, 0, {xmwriter::key_off, 1, 0, 0, 0}}},
     13, heard_volume_of(0),
     {63, 63, 63, 63, 63, 63, 0, 0, 0, 0, 0, 0, 0},
     {16320, 16320, 16320, 16320, 16320, 16320, 0, 0, 0, 0, 0, 0, 0}},
    {"arpeggio: the order follows the ticks left in the row",
     {{0, 0, {C4, 1, 0, 0, 0x37}}},
     6, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {0, 192, 448, 0, 192, 448},
     {0, 448, 192, 0, 448, 192}},
    {"arpeggio: with more than 15 ticks left, 16 plays the base note and more play y",
     {{0, 0, {C4, 1, 0, 0, 0x37}}},
     20, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {0, 192, 448, 0, 192, 448, 0, 192, 448, 0, 192, 448, 0, 192, 448, 0, 192, 448, 0, 192},
     {0, 448, 448, 448, 0, 0, 448, 192, 0, 448, 192, 0, 448, 192, 0, 448, 192, 0, 448, 192},
     [](xmwriter::Module& m) { m.default_tempo = 20; }},
    {"arpeggio: a pattern delay's repeat starts counting again, on its first tick too",
     {{0, 0, {C4, 1, 0, 0, 0x37}}, {0, 1, {0, 0, 0, fx_E, 0xE1}}},
     10, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {0, 192, 448, 0, 192, 448, 0, 192, 448, 0},
     {0, 192, 0, 448, 192, 448, 192, 0, 448, 192},
     [](xmwriter::Module& m) { m.default_tempo = 5; }},
    {"arpeggio: a step past C-8 plays C-8",
     {{0, 0, {B7, 1, 0, 0, 0x12}}, {1, 0, {E7, 1, 0, 0, 0x7C}}},
     12, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {0, 64, 128, 0, 64, 128, 0, 448, 768, 0, 448, 768},
     {0, 64, 64, 0, 64, 64, 0, 512, 448, 0, 512, 448}},
    {"arpeggio: a step past C-8 plays C-8, from a relative note above it too",
     {{0, 0, {B7, 1, 0, 0, 0x12}}, {1, 0, {B7, 1, 0, 0, 0x20}}},
     12, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {0, 64, 128, 0, 64, 128, 0, 128, 0, 0, 128, 0},
     {0, -704, -704, 0, -704, -704, 0, 0, -704, 0, 0, -704},
     [](xmwriter::Module& m) { m.instruments[0].samples[0].relative_note = 12; }},
    {"arpeggio in Amiga periods: a step past C-8 plays C-8",
     {{0, 0, {B7, 1, 0, 0, 0x12}}},
     6, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {0, -6, -13, 0, -6, -13},
     {0, -6, -6, 0, -6, -6},
     [](xmwriter::Module& m) { m.flags = 0; }},
    {"a note above A#9 is not played, while its instrument sets the volume",
     {{0, 0, {As7, 1, 0x20, 0, 0}}, {1, 0, {B7, 1, 0, 0, 0}}},
     7, [](const XmPlayer& p) {
         const ChannelState& c = p.channels[0];
         return c.period * 1000 + c.volume * 10 + c.voice->index / 32;
     },
     {128160, 128160, 128160, 128160, 128160, 128160, 64641},
     {128160, 128160, 128160, 128160, 128160, 128160, 128640},
     [](xmwriter::Module& m) { m.instruments[0].samples[0].relative_note = 24; }},
    // The same in both profiles, as in the tracker: the repeats of a
    // delayed row are no new first ticks.
    {"pattern delay: the row's note starts once and a fine slide acts once",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {C4, 1, 0, fx_E, 0x14}}, {1, 1, {0, 0, 0, fx_E, 0xE1}}},
     19, [](const XmPlayer& p) { return p.channels[0].period * 100 + p.channels[0].voice->index; },
     {460800, 460800, 460800, 460800, 460800, 460800, 459232, 459232, 459232, 459232, 459232, 459232, 459232,
      459232, 459232, 459232, 459232, 459232, 459232},
     {460800, 460800, 460800, 460800, 460800, 460800, 459232, 459232, 459232, 459232, 459232, 459232, 459232,
      459232, 459232, 459232, 459232, 459232, 459232}},
    {"pattern delay: a portamento runs on through the repeats",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {0, 0, 0, 1, 0x01}}, {1, 1, {0, 0, 0, fx_E, 0xE1}}},
     19, period_of(0),
     {4608, 4608, 4608, 4608, 4608, 4608, 4608, 4604, 4600, 4596, 4592, 4588, 4584, 4580, 4576, 4572, 4568, 4564, 4564},
     {4608, 4608, 4608, 4608, 4608, 4608, 4608, 4604, 4600, 4596, 4592, 4588, 4584, 4580, 4576, 4572, 4568, 4564, 4564}},
    {"Gxx reaches the channels left of it in the same tick",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 1, {0, 0, 0, 16, 0x20}}},
     7, heard_volume_of(0),
     {127, 127, 127, 127, 127, 127, 127},
     {32640, 32640, 32640, 32640, 32640, 32640, 16320}},
    {"a pattern loop leaves its row as the row the next pattern starts at",
     {{2, 1, {0, 0, 0, fx_E, 0x60}}, {3, 1, {0, 0, 0, fx_E, 0x61}}},
     11 * 6, row_of(),
     {},
     {},
     [](xmwriter::Module& m) { m.default_tempo = 1; }},
    {"E60 makes its row the one the next pattern starts at",
     {{5, 1, {0, 0, 0, fx_E, 0x60}}},
     11, row_of(),
     {0, 1, 2, 3, 4, 5, 6, 7, 100, 101, 102},
     {0, 1, 2, 3, 4, 5, 6, 7, 105, 106, 107},
     [](xmwriter::Module& m) { m.default_tempo = 1; }},
    {"a loop's end beside an E60 goes to its own loop row, the next pattern starts at the E60's",
     {{3, 0, {0, 0, 0, fx_E, 0x61}}, {3, 1, {0, 0, 0, fx_E, 0x60}}},
     14, row_of(),
     {0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 100, 101},
     {0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 103, 104},
     [](xmwriter::Module& m) { m.default_tempo = 1; }},
    // Where a pass ends, at a row played rather than at an order position
    // entered again: song_end_test.cpp.
    {"ED0 is no delay",
     {{0, 0, {C4, 1, 0x20, fx_E, 0xD0}}},
     3, volume_of(0),
     {0, 0, 0},
     {16, 16, 16}},
    {"EDy holds the whole cell back to tick y: a key off without a volume envelope silences the note then",
     {{0, 0, {C4, 1, 0x30, 0, 0}}, {1, 0, {xmwriter::key_off, 0, 0, fx_E, 0xD2}}},
     10, heard_volume_of(0),
     {63, 63, 63, 63, 63, 63, 63, 63, 127, 127},
     {16320, 16320, 16320, 16320, 16320, 16320, 16320, 16320, 0, 0}},
    {"EDy past the row's end: the instrument number beside it never acts, the envelope runs on",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {0, 1, 0, fx_E, 0xD7}}},
     13, [](const XmPlayer& p) { return p.channels[0].volume_envelope.output; },
     {64, 60, 56, 52, 48, 44, 64, 60, 56, 52, 48, 44, 40},
     {64, 60, 56, 52, 48, 44, 40, 36, 32, 28, 24, 20, 16},
     [](xmwriter::Module& m) {
         m.instruments[0].volume_envelope.points = {{0, 64}, {16, 0}};
         m.instruments[0].volume_envelope.flags = xmwriter::envelope_on;
     }},
    {"EDy on a channel that has played no note starts nothing",
     {{0, 0, {0, 1, 0, 0, 0}}, {1, 0, {0, 0, 0, fx_E, 0xD1}}},
     9, [](const XmPlayer& p) {
         const MixVoice& v = *p.channels[0].voice;
         return v.sample && v.sample->length ? v.volume : -1;
     },
     {-1, -1, -1, -1, -1, -1, -1, 127, 127},
     {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
    {"EC0 cuts on the first tick",
     {{0, 0, {C4, 1, 0x20, 0, 0}}, {1, 0, {0, 0, 0, fx_E, 0xC0}}},
     8, volume_of(0),
     {16, 16, 16, 16, 16, 16, 16, 16},
     {16, 16, 16, 16, 16, 16, 0, 0}},
    {"tremor runs on the later ticks, its phase going on across rows",
     {{0, 0, {C4, 1, 0x20, fx_T, 0x11}}, {1, 0, {0, 0, 0, fx_T, 0x00}}},
     12, [](const XmPlayer& p) { return p.channels[0].volume_offset; },
     {0, 0, -16, -16, 0, 0, -16, -16, 0, 0, -16, -16},
     {0, 0, 0, -16, -16, 0, 0, 0, -16, -16, 0, 0}},
    {"tremor: T00 with nothing to remember is one tick on and one off; an instrument number starts the phases again",
     {{0, 0, {C4, 1, 0x20, fx_T, 0x00}}, {1, 0, {C4, 1, 0x20, fx_T, 0x00}}},
     12, [](const XmPlayer& p) { return p.channels[0].volume_offset; },
     {-16, -16, -16, -16, -16, -16, -16, -16, -16, -16, -16, -16},
     {0, 0, -16, 0, -16, 0, 0, 0, -16, 0, -16, 0}},
    {"tremor: a delayed note starts the phases again, without an instrument number too",
     {{0, 0, {C4, 1, 0x20, fx_T, 0x10}}, {1, 0, {0, 0, 0, fx_T, 0x00}}, {2, 0, {C4, 0, 0, fx_E, 0xD1}},
      {3, 0, {0, 0, 0, fx_T, 0x00}}},
     24, [](const XmPlayer& p) { return p.channels[0].volume_offset; },
     {0, 0, -16, 0, 0, -16, 0, 0, -16, 0, 0, -16, 0, 0, 0, 0, 0, 0, 0, 0, -64, 0, 0, -64},
     {0, 0, 0, -16, 0, 0, 0, -16, 0, 0, -16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -16, 0, 0}},
    {"Lxx also sets the panning envelope, when the volume envelope has a sustain point",
     {{0, 0, {C4, 2, 0, 0, 0}}, {1, 0, {0, 0, 0, 21, 0x20}}},
     7, [](const XmPlayer& p) { return p.channels[0].panning_envelope.output; },
     {0, 1, 2, 3, 4, 5, 6},
     {0, 1, 2, 3, 4, 5, 32},
     [](xmwriter::Module& m) {
         xmwriter::Envelope& pan = m.instruments[1].panning_envelope;
         pan.points = {{0, 0}, {64, 64}};
         xmwriter::Envelope& vol = m.instruments[1].volume_envelope;
         vol.points = {{0, 64}, {100, 64}};
         vol.sustain = 1;
         vol.flags = xmwriter::envelope_on | xmwriter::envelope_sustain;
     }},
    {"the panning envelope between points: the whole offset divided and truncated towards zero",
     {{0, 0, {C4, 2, 0, 0, 0}}},
     12, [](const XmPlayer& p) { return p.channels[0].panning_envelope.output; },
     {32, 32, 32, 32, 33, 33, 34, 33, 32, 32, 31, 31},
     {32, 32, 32, 33, 33, 33, 34, 34, 33, 33, 32, 32},
     [](xmwriter::Module& m) { m.instruments[1].panning_envelope.points = {{0, 32}, {6, 34}, {23, 25}}; }},
    {"the panning envelope swings by the exact share of the room to the side",
     {{0, 0, {C4, 2, 0, 0, 0}}},
     1, [](const XmPlayer& p) { return p.channels[0].voice->panning; },
     {124},
     {125}},
    {"tremolo: a row going on with it plays it on its first tick, and after it the volume returns",
     {{0, 0, {C4, 1, 0x30, 7, 0x48}}, {1, 0, {0, 0, 0, 7, 0}}},
     19, [](const XmPlayer& p) { return p.channels[0].volume + p.channels[0].volume_offset; },
     {32, 32, 44, 54, 61, 63, 32, 61, 54, 44, 32, 20, 20, 20, 20, 20, 20, 20, 20},
     {32, 32, 44, 54, 61, 63, 61, 61, 54, 44, 32, 20, 32, 32, 32, 32, 32, 32, 32}},
    {"volume-column vibrato: 0xAy and 0xBy play it from the first tick on, once a tick beside effect 4",
     {{0, 0, {C4, 1, 0, 4, 0x48}}, {1, 0, {0, 0, 0xA2, 0, 0}}, {2, 0, {0, 0, 0xB4, 4, 0}}},
     18, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {0, 0, -24, -44, -56, -60, 0, 0, 0, 0, 0, 0, -28, -24, -16, -4, 4, 16},
     {0, 0, -24, -44, -56, -60, -56, -56, -52, -44, -32, -24, -4, -4, 0, 4, 12, 16}},
    {"auto-vibrato: the note's first tick already plays the position of the rate",
     {{0, 0, {C4, 1, 0, 0, 0}}},
     6, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {8, 8, -8, -8, 8, 8},
     {8, -8, -8, 8, 8, -8},
     [](xmwriter::Module& m) {
         xmwriter::Instrument& ins = m.instruments[0];
         ins.vibrato_type = 1;  // square
         ins.vibrato_depth = 8;
         ins.vibrato_rate = 64;
     }},
    {"auto-vibrato: the sweep grows in whole steps, the swing is even both ways, and Amiga pitch goes up first",
     {{0, 0, {C4, 1, 0, 0, 0}}},
     8, [](const XmPlayer& p) { return p.channels[0].period_offset; },
     {0, 4, 9, 2, -11, -15, -6, 8},
     {-4, -9, -2, 10, 14, 5, -8, -14},
     [](xmwriter::Module& m) {
         m.flags = 0;
         xmwriter::Instrument& ins = m.instruments[0];
         ins.vibrato_sweep = 3;
         ins.vibrato_depth = 15;
         ins.vibrato_rate = 40;
     }},
    {"an instrument number alone resets the note playing from its own sample; the next note takes the new instrument",
     {{0, 0, {C4, 2, 0x20, 0, 0}}, {1, 0, {0, 1, 0, 0, 0}}, {2, 0, {C5, 0, 0, 0, 0}}},
     13, [](const XmPlayer& p) {
         const MixVoice& v = *p.channels[0].voice;
         return p.channels[0].volume * 10000 + (v.sample ? static_cast<int>(v.sample->length) : 0);
     },
     {161000, 161000, 161000, 161000, 161000, 161000, 641000, 641000, 641000, 641000, 641000, 641000, 640064},
     {161000, 161000, 161000, 161000, 161000, 161000, 201000, 201000, 201000, 201000, 201000, 201000, 200064},
     [](xmwriter::Module& m) { m.instruments[1].samples[0].volume = 20; }},
    {"Amiga periods: the tracker's table of 16 finetunes a semitone",
     {{0, 0, {B4, 1, 0, 0, 0}}, {0, 1, {B4, 2, 0, 0, 0}}},
     1, [](const XmPlayer& p) { return p.channels[0].period * 10000 + p.channels[1].period; },
     {9190894},
     {9200894},
     [](xmwriter::Module& m) {
         m.flags = 0;
         m.instruments[0].samples[0].finetune = -32;
         m.instruments[1].samples[0].finetune = 32;
     }},
    {"Amiga periods: between two of the table's finetunes the line, halved each octave up, rounding down",
     {{0, 0, {C5, 1, 0, 0, 0}}, {0, 1, {C5, 2, 0, 0, 0}}, {1, 0, {A3, 1, 0, 0, 0}}, {1, 1, {A3, 2, 0, 0, 0}}},
     7, [](const XmPlayer& p) { return p.channels[0].period * 10000 + p.channels[1].period; },
     {8610852, 8610852, 8610852, 8610852, 8610852, 8610852, 20472024},
     {8600851, 8600851, 8600851, 8600851, 8600851, 8600851, 20482022},
     [](xmwriter::Module& m) {
         m.flags = 0;
         m.instruments[0].samples[0].finetune = -13;
         m.instruments[1].samples[0].finetune = 13;
     }},
    {"a tone portamento goes to its note at the finetune of the note playing, an E5y's too",
     {{0, 0, {C4, 1, 0, fx_E, 0x5F}}, {1, 0, {G4, 0, 0, 3, 0xFF}}},
     8, period_of(0),
     {4608, 4608, 4608, 4608, 4608, 4608, 4608, 4153},
     {4552, 4552, 4552, 4552, 4552, 4552, 4552, 4104}},
    {"Amiga arpeggio: the steps are the table's periods at the finetune of the note playing",
     {{0, 0, {C5, 1, 0, fx_E, 0x5C}}, {1, 0, {0, 0, 0, 0, 0x47}}},
     9, [](const XmPlayer& p) { return p.channels[0].period + p.channels[0].period_offset; },
     {856, 856, 856, 856, 856, 856, 856, 680, 572},
     {832, 832, 832, 832, 832, 832, 832, 555, 660},
     [](xmwriter::Module& m) { m.flags = 0; }},
    {"a note that the relative note takes below C-0 plays as C-0",
     {{0, 0, {xmwriter::note_of(1, 0), 1, 0, 0, 0}}},
     1, period_of(0),
     {-7936},
     {7680},
     [](xmwriter::Module& m) { m.instruments[0].samples[0].relative_note = -24; }},
    {"a pattern stored without cells plays empty rows, where the envelopes go on",
     {{0, 0, {C4, 1, 0, 0, 0}}},
     11, [](const XmPlayer& p) { return p.channels[0].volume_envelope.output; },
     {64, 60, 56, 52, 48, 44, 40, 36, 36, 36, 36},
     {64, 60, 56, 52, 48, 44, 40, 36, 32, 28, 24},
     [](xmwriter::Module& m) {
         m.default_tempo = 1;
         m.instruments[0].volume_envelope.points = {{0, 64}, {16, 0}};
         m.instruments[0].volume_envelope.flags = xmwriter::envelope_on;
     }},
    {"an instrument number alone on a channel without a sample: its volume envelope starts with the next note",
     {{0, 0, {0, 1, 0, 0, 0}}, {2, 0, {C4, 0, 0, 0, 0}}},
     15, [](const XmPlayer& p) { return p.channels[0].volume_envelope.output; },
     {64, 56, 48, 40, 32, 24, 16, 8, 0, 0, 0, 0, 0, 0, 0},
     {64, 56, 48, 40, 32, 24, 16, 8, 0, 0, 0, 0, 64, 56, 48},
     [](xmwriter::Module& m) {
         m.instruments[0].volume_envelope.points = {{0, 64}, {8, 0}};
         m.instruments[0].volume_envelope.flags = xmwriter::envelope_on;
     }},
    {"an instrument number alone, then a note without one: the note starts the new instrument's envelope",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {0, 2, 0, 0, 0}}, {2, 0, {C4, 0, 0, 0, 0}}},
     15, [](const XmPlayer& p) { return p.channels[0].volume_envelope.output; },
     {64, 60, 56, 52, 48, 44, 16, 18, 20, 22, 24, 26, 28, 30, 32},
     {64, 60, 56, 52, 48, 44, 64, 60, 56, 52, 48, 44, 16, 18, 20},
     [](xmwriter::Module& m) {
         m.instruments[0].volume_envelope.points = {{0, 64}, {16, 0}};
         m.instruments[0].volume_envelope.flags = xmwriter::envelope_on;
         m.instruments[1].volume_envelope.points = {{0, 16}, {16, 48}};
         m.instruments[1].volume_envelope.flags = xmwriter::envelope_on;
     }},
    {"a note before the channel's first instrument number plays nothing, nor does the number alone after it",
     {{0, 0, {C4, 0, 0, 0, 0}}, {1, 0, {0, 1, 0, 0, 0}}},
     7, [](const XmPlayer& p) {
         const MixVoice& v = *p.channels[0].voice;
         return v.sample && v.sample->length ? v.volume : -1;
     },
     {0, 0, 0, 0, 0, 0, 127},
     {-1, -1, -1, -1, -1, -1, -1}},
    {"F00 is no speed of 0: the rows go on at the speed they had",
     {{0, 0, {C4, 1, 0, fx_F, 0x00}}},
     8, row_of(),
     {0, 1, 2, 3, 4, 5, 6, 7},
     {0, 0, 0, 0, 0, 0, 1, 1}},
    {"a side quieter than one step of 1024 to full scale is silent (left * 100000 + right)",
     {{0, 0, {C4, 1, 0x11, 8, 0xF0}}, {1, 0, {0, 0, 0x12, 0, 0}}, {2, 0, {0, 0, 0x13, 0, 0}}},
     13, [](const XmPlayer& p) { return p.channels[0].voice->left_target * 100000 + p.channels[0].voice->right_target; },
     {0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 4},
     {480, 480, 480, 480, 480, 480, 6000960, 6000960, 6000960, 6000960, 6000960, 6000960, 9001440}},
    {"the volume envelope keeps the fraction of its slope between two points",
     {{0, 0, {C4, 1, 0, 0, 0}}},
     6, heard_volume_of(0),
     {11, 9, 9, 7, 7, 5},
     {3060, 2805, 2550, 2295, 2040, 1785},
     [](xmwriter::Module& m) {
         m.instruments[0].volume_envelope.points = {{0, 6}, {12, 0}};
         m.instruments[0].volume_envelope.flags = xmwriter::envelope_on;
     }},
    {"key off without a volume envelope releases nothing: the panning envelope holds at its sustain point",
     {{0, 0, {C4, 2, 0, 0, 0}}, {1, 0, {xmwriter::key_off, 0, 0, 0, 0}}, {2, 0, {0, 0, 0x50, 0, 0}}},
     14, [](const XmPlayer& p) { return p.channels[0].panning_envelope.output; },
     {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52},
     {0, 4, 8, 12, 16, 20, 24, 28, 32, 32, 32, 32, 32, 32},
     [](xmwriter::Module& m) {
         xmwriter::Envelope& pan = m.instruments[1].panning_envelope;
         pan.points = {{0, 0}, {8, 32}, {16, 64}};
         pan.sustain = 1;
         pan.flags = xmwriter::envelope_on | xmwriter::envelope_sustain;
     }},
    {"key off without a volume envelope, a volume, another key off: the note is silent again",
     {{0, 0, {C4, 1, 0, 0, 0}}, {1, 0, {xmwriter::key_off, 0, 0, 0, 0}}, {2, 0, {0, 0, 0x40, 0, 0}},
      {3, 0, {xmwriter::key_off, 0, 0, 0, 0}}},
     19, heard_volume_of(0),
     {127, 127, 127, 127, 127, 127, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {32640, 32640, 32640, 32640, 32640, 32640, 0, 0, 0, 0, 0, 0, 24480, 24480, 24480, 24480, 24480, 24480, 0}},
    // Instrument 2's one-shot ends in the first row, before the key off.
    {"the fadeout waits while the released note's sample has ended, and a note without an instrument number goes on from there",
     {{0, 0, {C4, 2, 0, 0, 0}}, {2, 0, {xmwriter::key_off, 0, 0, 0, 0}}, {3, 0, {C4, 0, 0, 0, 0}}},
     22, [](const XmPlayer& p) { return p.channels[0].fadeout; },
     {65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536,
      57536, 49536, 41536, 33536, 25536, 17536, 9536, 1536, 0, 0},
     {65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536, 65536,
      65536, 65536, 65536, 65536, 65536, 65536, 57536, 49536, 41536, 33536},
     [](xmwriter::Module& m) {
         xmwriter::Instrument& shot = m.instruments[1];
         shot.volume_envelope.points = {{0, 64}, {10, 64}};
         shot.volume_envelope.flags = xmwriter::envelope_on;
         shot.fadeout = 4000;
     },
     true},
    {"a note's frequency keeps its fraction of a hertz (G-4: 12530.342 Hz), in the step per frame",
     {{0, 0, {G4, 1, 0, 0, 0}}},
     1, [](const XmPlayer& p) { return static_cast<int>(p.channels[0].voice->step_fraction); },
     {1220316104},
     {1220349435}},
};

// The loop case's row paths are long; they are spelt out here.
Values loop_rows(bool tracker) {
    Values rows;
    auto add = [&](int order, int from, int to) {
        for (int r = from; r <= to; ++r) rows.push_back(order * 100 + r);
    };
    add(0, 0, 3);
    add(0, 2, 7);
    add(1, tracker ? 2 : 0, 7);
    return rows;
}

TEST(PlaybackProfile, EachDifferenceAsEachProfilePlaysIt) {
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const bool loop_case = c.show.empty();
        const Values show = loop_case ? loop_rows(false) : c.show;
        const Values tracker = loop_case ? loop_rows(true) : c.tracker;
        Values got_show = play(c, PlaybackProfile::show);
        Values got_tracker = play(c, PlaybackProfile::tracker);
        if (loop_case) {
            // One entry per row: speed 1 gives one tick a row.
            got_show.resize(show.size());
            got_tracker.resize(tracker.size());
        }
        EXPECT_EQ(got_show, show);
        EXPECT_EQ(got_tracker, tracker);
    }
}

}  // namespace
// clang-format on
