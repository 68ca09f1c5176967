// Modules that once broke the player, kept so they never do again: the
// fuzzer's findings in tests/music/regressions/ (one file each, named after
// what went wrong) and shapes found while reading them, built here with the
// XM writer. Each is loaded and played for half a minute through the block
// filler, checking after every block that the channels' envelopes stay in
// range. The sanitizer builds turn any stray access or overflow into a failure.
#include "fuzz/play_module_bytes.h"
#include "loader_modules.h"
#include "music/live_playback.h"
#include "music/player.h"
#include "music/wave_out.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace nolv::xm::detail;

namespace {

constexpr int blocks_to_play = 1500;  // 30 s at 44100 Hz

std::filesystem::path regressions_dir() {
    if (const char* source = std::getenv("NOLV_SOURCE_DIR"))
        return std::filesystem::path(source) / "tests/music/regressions";
    return std::filesystem::path(__FILE__).parent_path() / "regressions";
}

std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first channel whose envelope output lies outside 0..64, or -1.
int channel_out_of_range(const XmSong& song, const XmPlayer& player) {
    for (int c = 0; c < played_channels(song); ++c) {
        const ChannelState& ch = player.channels[c];
        const bool volume_ok = ch.volume_envelope.output >= 0 && ch.volume_envelope.output <= 64;
        const bool panning_ok = ch.panning_envelope.output >= 0 && ch.panning_envelope.output <= 64;
        if (!volume_ok || !panning_ok) return c;
    }
    return -1;
}

// Loads the bytes; when they load, plays them as the device would hear them
// (an offline playback on a device-less output; the playback, made after
// the device, stops on every way out before the device goes).
void load_and_play(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    const Loaded song = load_bytes(bytes);
    if (!song) {
        EXPECT_NE(song.error, "") << what;
        return;
    }
    ManualWaveOut device;
    LivePlayback live;
    ASSERT_TRUE(live.open(&device, 44100) && live.play_offline(song.song.get())) << what;
    std::vector<std::int16_t> heard(static_cast<std::size_t>(live.block_frames()) * 2);
    for (int block = 0; block < blocks_to_play; ++block) {
        live.pull_block(heard.data());
        const XmPlayer& player = *live.player();
        const int c = channel_out_of_range(*song, player);
        if (c >= 0) {
            ADD_FAILURE() << what << ": channel " << c << " envelope outputs "
                          << player.channels[c].volume_envelope.output << " (volume), "
                          << player.channels[c].panning_envelope.output << " (panning) after block " << block;
            return;
        }
    }
}

// A looping sample held for a long time (31 ticks a row at 255 BPM, about
// 20 s a pass) under a volume envelope whose points are given as (x, y).
xmwriter::Module held_note_with_envelope(std::vector<xmwriter::EnvelopePoint> points) {
    xmwriter::Module m = basic_module(1, 64);
    m.default_tempo = 31;
    m.default_bpm = 255;
    xmwriter::Sample s;
    s.pcm = {0, 60, 100, 60, 0, -60, -100, -60};
    s.loop = xmwriter::LoopType::forward;
    s.loop_length = 8;
    xmwriter::Instrument ins;
    ins.samples.push_back(s);
    ins.volume_envelope.points = std::move(points);
    ins.volume_envelope.flags = xmwriter::envelope_on;
    ins.panning_envelope = ins.volume_envelope;
    m.instruments.push_back(ins);
    m.patterns[0].at(0, 0) = {xmwriter::note_of(4, 0), 1, 0, 0, 0};
    return m;
}

}  // namespace

TEST(RegressionModules, SavedInputsLoadAndPlay) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(regressions_dir()))
        if (entry.path().extension() == ".xm") files.push_back(entry.path());
    ASSERT_FALSE(files.empty()) << "no .xm files in " << regressions_dir();
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::vector<std::uint8_t> bytes = read_file(file);
        play_module_bytes(bytes.data(), bytes.size());  // exactly as the fuzzer ran it
        load_and_play(bytes, file.filename().string());
    }
}

// Envelope points whose ticks run backwards never meet the tick counter
// again; the envelope must not keep climbing or falling from there.
TEST(RegressionModules, EnvelopeTicksRunningBackwards) {
    const struct {
        const char* what;
        std::vector<xmwriter::EnvelopePoint> points;
    } cases[] = {
        {"rise, then a point one tick back at 0", {{0, 0}, {10, 64}, {9, 0}}},
        {"fall, then a point one tick back at 64", {{0, 64}, {10, 0}, {9, 64}}},
        {"a point far back after the first", {{300, 64}, {0, 0}, {5, 64}}},
    };
    for (const auto& c : cases) load_and_play(xmwriter::write_xm(held_note_with_envelope(c.points)), c.what);
}
