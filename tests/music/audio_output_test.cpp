#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "loader_modules.h"
#include "wait_until.h"
#include "music/live_playback.h"
#include "music/mixer.h"
#include "music/player.h"
#include "music/wave_out.h"

using namespace nolv::xm::detail;

namespace {
// One channel playing a looping square wave, one row a tick (speed 1), so
// the row moves on about every second block.
xmwriter::Module square_module() {
    xmwriter::Module m = basic_module(1, 64);
    m.default_tempo = 1;
    m.default_bpm = 64;  // 1722 frames a tick: block 0 lies in row 0
    xmwriter::Sample s;
    s.sixteen_bit = true;
    for (int i = 0; i < 64; ++i) s.pcm.push_back(i < 32 ? 12000 : -12000);
    s.loop = xmwriter::LoopType::forward;
    s.loop_start = 0;
    s.loop_length = 64;
    xmwriter::Instrument ins;
    ins.samples.push_back(s);
    m.instruments.push_back(ins);
    m.patterns[0].at(0, 0) = {xmwriter::note_of(4, 0), 1, 0, 0, 0};
    return m;
}

class AudioOutput : public ::testing::Test {
protected:
    void SetUp() override {
        song = load_module(square_module()).song;
        ASSERT_TRUE(song);
        ASSERT_TRUE(live.open(&device, 44100));
    }
    void TearDown() override {
        live.stop();
        live.close();
    }
    ManualWaveOut device;
    SongPtr song;
    LivePlayback live;  // after the device, which it plays on
};
}  // namespace

TEST(AudioOutputSizes, BlockAndRingFollowTheRate) {
    ManualWaveOut device;
    LivePlayback live;
    struct Case {
        int rate, block, ring, ramp;
    };
    for (const Case c : {Case{44100, 884, 88400, 128}, Case{22050, 444, 44400, 64}}) {
        ASSERT_TRUE(live.open(&device, c.rate));
        EXPECT_EQ(live.block_frames(), c.block);
        EXPECT_EQ(live.ring_frames(), c.ring);
        EXPECT_EQ(live.block_count(), 100);
        const XmSong no_song{};
        EXPECT_EQ(XmPlayer(no_song, c.rate).mixer.ramp_length, c.ramp);
    }
    live.close();
    EXPECT_FALSE(device.is_open());
}

TEST(AudioOutputSizes, NoDeviceOrNoRateFails) {
    LivePlayback live;
    EXPECT_FALSE(live.open(nullptr, 44100));
    EXPECT_FALSE(live.is_open());
    ManualWaveOut device;
    EXPECT_FALSE(live.open(&device, 0));
    EXPECT_FALSE(live.is_open());
    EXPECT_FALSE(device.is_open());
}

TEST_F(AudioOutput, PrefillThenQueriesReportBlockZero) {
    ASSERT_TRUE(live.play(song.get(), 0));
    EXPECT_TRUE(device.is_playing());
    EXPECT_EQ(live.write_block(), 0);
    EXPECT_EQ(live.heard_block(), 0);
    // The sequencer is about two seconds ahead; the queries report block 0.
    EXPECT_GT(live.player()->row, 40);
    ASSERT_NE(live.heard_block_info(), nullptr);
    EXPECT_EQ(live.heard_block_info()->order.load(), 0);
    EXPECT_EQ(live.heard_block_info()->row.load(), 0);
    const std::int16_t* ring = live.ring();
    bool sound = false;
    for (int i = 0; i < live.ring_frames() * 2; ++i) sound |= ring[i] != 0;
    EXPECT_TRUE(sound);
}

TEST_F(AudioOutput, FeederRendersTheBlocksJustPlayed) {
    ASSERT_TRUE(live.play(song.get(), 0));
    ASSERT_TRUE(wait_until([this] { return live.feeder_running(); }));
    device.set_position_bytes(884 * 4 * 3);
    ASSERT_TRUE(wait_until([this] { return live.write_block() == 3; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(live.write_block(), 3);
    EXPECT_EQ(live.heard_block(), 3);
    // A whole ring later the position wraps: block 1 of the next loop.
    device.set_position_bytes(std::uint64_t(88400 + 884) * 4);
    ASSERT_TRUE(wait_until([this] { return live.write_block() == 1; }));
    EXPECT_EQ(live.heard_block(), 1);
}

TEST_F(AudioOutput, StopIsSafeToRepeatAndQuickWithoutPlayback) {
    const auto start = std::chrono::steady_clock::now();
    live.stop();  // never played
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
    ASSERT_TRUE(live.play(song.get(), 0));
    live.stop();
    EXPECT_FALSE(live.feeder_running());
    EXPECT_EQ(live.player(), nullptr);
    live.stop();
    EXPECT_EQ(live.heard_block_info(), nullptr);
}

// The offline pull hands out exactly what a device would play: the ring as
// prefilled, then each block re-rendered one ring later.
TEST_F(AudioOutput, OfflinePullMatchesTheRing) {
    ASSERT_TRUE(live.play_offline(song.get()));
    const std::vector<std::int16_t> prefill(live.ring(), live.ring() + live.ring_frames() * 2);
    std::vector<std::int16_t> block(live.block_frames() * 2);
    for (int b = 0; b < live.block_count(); ++b) {
        live.pull_block(block.data());
        ASSERT_TRUE(std::equal(block.begin(), block.end(), prefill.begin() + b * live.block_frames() * 2)) << b;
        EXPECT_EQ(live.heard_block(), (b + 1) % live.block_count());
    }
}

// The device path and the offline renderer (xmrender's) give the same
// samples: ticks fall at the same frames whatever the block boundaries.
TEST_F(AudioOutput, BlockPathEqualsOfflineRender) {
    const int blocks = 250;  // past one ring, so re-rendered blocks count too
    ASSERT_TRUE(live.play_offline(song.get()));
    std::vector<std::int16_t> device_path(static_cast<std::size_t>(blocks) * live.block_frames() * 2);
    for (int b = 0; b < blocks; ++b)
        live.pull_block(device_path.data() + static_cast<std::size_t>(b) * live.block_frames() * 2);
    live.stop();

    const Loaded again = load_module(square_module());
    XmPlayer player(*again, 44100);
    std::vector<std::int16_t> offline(device_path.size());
    const int frames = static_cast<int>(offline.size() / 2);
    int done = 0;
    for (int chunk : {1000, 1, 5000, 777}) {  // odd chunk sizes on purpose
        if (done >= frames) break;
        const int n = std::min(chunk, frames - done);
        player.render(offline.data() + done * 2, n);
        done += n;
    }
    if (done < frames) player.render(offline.data() + done * 2, frames - done);
    EXPECT_EQ(device_path, offline);
}
