// Seeking the live output: after the crossfade block the ring holds exactly
// what a continuous render from the song's start gives at that point, and
// the position queries report the song position of the new sound.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "loader_modules.h"
#include "wait_until.h"
#include "music/live_playback.h"
#include "music/wave_out.h"

using namespace nolv::xm::detail;

namespace {
// Two channels, two patterns played as 0 1 0 1: the pitch climbs every row
// and the second channel restrikes louder every fourth row, so every block
// sounds different from its neighbours.
xmwriter::Module climbing_module() {
    xmwriter::Module m = basic_module(2, 32);
    m.patterns.push_back(xmwriter::make_pattern(32, 2));
    m.orders = {0, 1, 0, 1};
    m.default_tempo = 3;
    xmwriter::Sample s;
    s.sixteen_bit = true;
    for (int i = 0; i < 64; ++i) s.pcm.push_back(static_cast<std::int16_t>(i * 700 - 22000));
    s.loop = xmwriter::LoopType::forward;
    s.loop_length = 64;
    xmwriter::Instrument ins;
    ins.samples.push_back(s);
    m.instruments.push_back(ins);
    for (int p = 0; p < 2; ++p)
        for (int r = 0; r < 32; ++r) {
            m.patterns[p].at(r, 0) = {xmwriter::note_of(3 + p, r % 12), 1, static_cast<std::uint8_t>(0x20 + r), 0, 0};
            if (r % 4 == 0) m.patterns[p].at(r, 1) = {xmwriter::note_of(2, r / 4), 1, 0x40, 0, 0};
        }
    return m;
}

// Notes the feeder thread's priority changes: R raised, N normal.
class PriorityLoggingWaveOut final : public ManualWaveOut {
public:
    void raise_thread_priority() override { log += 'R'; }
    void normal_thread_priority() override { log += 'N'; }
    std::string log;  // written by the feeder thread; read once it is idle
};

using Block = std::vector<std::int16_t>;
struct Position {
    int order, row;
    bool operator==(const Position&) const = default;
};

class AudioSeek : public ::testing::Test {
protected:
    void SetUp() override {
        song = load_module(climbing_module()).song;
        ASSERT_TRUE(song);
        ASSERT_TRUE(live.open(&device, 44100));
        record_continuous_render(400);
    }
    void TearDown() override {
        live.stop();
        live.close();
    }
    // The order position and row being heard now.
    Position heard_position() const {
        const BlockInfo* info = live.heard_block_info();
        return info ? Position{info->order.load(), info->row.load()} : Position{0, 0};
    }

    // The song from its start as the device hears it, block by block, with
    // the position the queries report while each block plays.
    void record_continuous_render(int blocks) {
        ASSERT_TRUE(live.play_offline(song.get()));
        for (int b = 0; b < blocks; ++b) {
            positions.push_back(heard_position());
            Block block(live.block_frames() * 2);
            live.pull_block(block.data());
            continuous.push_back(block);
        }
        live.stop();
    }
    // Song block b of the continuous render; silence before the start.
    Block song_block(std::int64_t b) const {
        return b < 0 ? Block(live.block_frames() * 2, 0) : continuous.at(static_cast<std::size_t>(b));
    }
    Block ring_block(std::int64_t ring_index) const {
        const std::int16_t* first = live.ring() + (ring_index % live.block_count()) * live.block_frames() * 2;
        return Block(first, first + live.block_frames() * 2);
    }
    // Starts live playback and lets the device get to device_block.
    void play_to(std::int64_t device_block) {
        ASSERT_TRUE(live.play(song.get(), 0));
        ASSERT_TRUE(wait_until([this] { return live.feeder_running(); }));
        device.set_position_bytes(std::uint64_t(device_block) * live.block_frames() * 4);
        ASSERT_TRUE(wait_until([&] { return live.write_block() == device_block % live.block_count(); }));
    }

    PriorityLoggingWaveOut device;  // outlives live, which plays on it
    LivePlayback live;
    SongPtr song;
    std::vector<Block> continuous;
    std::vector<Position> positions;
};

TEST_F(AudioSeek, RingAfterTheSeekIsTheContinuousRenderThere) {
    struct Case {
        std::int64_t device_block;  // where the device is when the seek comes
        std::int64_t ahead_blocks;  // song minus device, in blocks
        std::int32_t extra_frames;  // off a block boundary: rounds to the nearest
    };
    const Case cases[] = {
        {10, 150, 0},     // forward, past the prefilled ring
        {150, -120, 0},   // back, on the device's second loop
        {40, 0, 300},     // where it already is
        {20, -27, -400},  // to before the song's start: silence first
        {5, 60, 500},     // rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "device block " << c.device_block << ", ahead " << c.ahead_blocks);
        play_to(c.device_block);
        const std::int64_t ahead = c.ahead_blocks * live.block_frames() + c.extra_frames;
        live.seek(ahead);
        ASSERT_TRUE(wait_until([this] { return !live.seek_pending(); }));
        // The splice is two blocks past the one playing; the nearest block.
        const std::int64_t splice = c.device_block + 2;
        const std::int64_t first_song_block =
            splice + c.ahead_blocks + (c.extra_frames > live.block_frames() / 2 ? 1 : 0);
        for (int i = 1; i < live.block_count() - 2; ++i)
            ASSERT_EQ(ring_block(splice + i), song_block(first_song_block + i)) << "block " << i << " after the splice";
        // The crossfade block ends on the new sound exactly.
        const Block faded = ring_block(splice), wanted = song_block(first_song_block);
        EXPECT_EQ(faded[faded.size() - 2], wanted[wanted.size() - 2]);
        EXPECT_EQ(faded.back(), wanted.back());
        // Playing on into the new sound, the queries report its position.
        device.set_position_bytes(std::uint64_t(splice + 5) * live.block_frames() * 4);
        ASSERT_TRUE(wait_until([&] { return live.heard_block() == (splice + 5) % live.block_count(); }));
        const std::int64_t heard = first_song_block + 5;
        const Position expected = heard < 0 ? Position{0, 0} : positions.at(static_cast<std::size_t>(heard));
        EXPECT_EQ(heard_position(), expected);
        // And the blocks rendered since continue the new sound.
        EXPECT_EQ(ring_block(splice - 2), song_block(first_song_block + live.block_count() - 2));
        live.stop();
    }
}

TEST_F(AudioSeek, CrossfadeRunsFromTheOldSoundToTheNew) {
    play_to(30);
    const Block before = ring_block(32);
    live.seek(200 * live.block_frames());
    ASSERT_TRUE(wait_until([this] { return !live.seek_pending(); }));
    const Block faded = ring_block(32), wanted = song_block(232);
    ASSERT_NE(before, wanted);
    // Each frame lies between the old and the new sample, nearer the old at
    // the start and nearer the new at the end.
    for (std::size_t k = 0; k < faded.size(); ++k) {
        EXPECT_GE(faded[k], std::min(before[k], wanted[k]) - 1) << k;
        EXPECT_LE(faded[k], std::max(before[k], wanted[k]) + 1) << k;
    }
    EXPECT_LE(std::abs(faded[0] - before[0]), std::abs(before[0] - wanted[0]) / 100 + 1);
}

// The long silent render gives up the raised priority (the device has two
// seconds of the old sound meanwhile) and takes it back for the refill.
TEST_F(AudioSeek, SilentRenderRunsAtNormalPriority) {
    play_to(3);
    EXPECT_EQ(device.log, "R");
    live.seek(100 * live.block_frames());
    ASSERT_TRUE(wait_until([this] { return !live.seek_pending(); }));
    EXPECT_EQ(device.log, "RNR");
}

TEST_F(AudioSeek, PlayFromStartsTheRingAtThatPoint) {
    for (const std::int64_t start_block : {0, 137, -3}) {
        SCOPED_TRACE(start_block);
        ASSERT_TRUE(live.play(song.get(), start_block * live.block_frames()));
        for (int b = 0; b < live.block_count(); ++b) ASSERT_EQ(ring_block(b), song_block(start_block + b)) << b;
        const Position expected =
            start_block < 0 ? Position{0, 0} : positions.at(static_cast<std::size_t>(start_block));
        EXPECT_EQ(heard_position(), expected);
        live.stop();
    }
}

// Pausing holds the device (its position stands still, so nothing more is
// heard or rendered); a seek while paused is carried out at once, so the
// sound from the new time is in the ring when the device goes on.
TEST_F(AudioSeek, SeekWhilePausedIsReadyWhenTheDeviceGoesOn) {
    play_to(30);
    live.pause(true);
    EXPECT_TRUE(device.is_paused());
    const Position heard = heard_position();
    live.seek(200 * live.block_frames());
    ASSERT_TRUE(wait_until([this] { return !live.seek_pending(); }));
    EXPECT_EQ(live.heard_block(), 30);
    EXPECT_EQ(heard_position(), heard);
    for (int i = 1; i < live.block_count() - 2; ++i) ASSERT_EQ(ring_block(32 + i), song_block(232 + i)) << i;
    live.pause(false);
    EXPECT_FALSE(device.is_paused());
    device.set_position_bytes(std::uint64_t(37) * live.block_frames() * 4);
    ASSERT_TRUE(wait_until([this] { return live.heard_block() == 37; }));
    EXPECT_EQ(heard_position(), positions.at(237));
}

}  // namespace
