#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "loader_modules.h"
#include "wait_until.h"
#include "music/live_playback.h"
#include "music/wave_out.h"

using namespace nolv::xm::detail;

namespace {

// A device that can be made to disappear while it plays.
class LosableWaveOut final : public ManualWaveOut {
public:
    bool lost() override { return gone.load(); }
    std::atomic<bool> gone{false};
};

class AudioDeviceLost : public ::testing::Test {
protected:
    void SetUp() override {
        song = load_module(basic_module(1, 64)).song;
        ASSERT_TRUE(song);
        ASSERT_TRUE(live.open(&device, 44100));
    }
    void TearDown() override {
        live.stop();
        live.close();
    }
    bool feeder_running() const { return live.feeder_running(); }
    // Plays, then takes the device away and waits for the feeder to see it.
    void play_and_lose() {
        ASSERT_TRUE(live.play(song.get(), 0));
        ASSERT_TRUE(wait_until([this] { return feeder_running(); }));
        EXPECT_FALSE(live.device_lost());
        device.gone = true;
        ASSERT_TRUE(wait_until([this] { return !feeder_running(); })) << "the feeder thread did not end";
    }
    LosableWaveOut device;
    SongPtr song;
    LivePlayback live;  // after the device, which it plays on
};

TEST_F(AudioDeviceLost, FeederEndsRendersNoMoreAndStopStillCleansUp) {
    play_and_lose();
    EXPECT_TRUE(live.device_lost());
    const std::int32_t written = live.write_block();
    device.set_position_bytes(884 * 4 * 5);  // a position that would need five blocks
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(live.write_block(), written);
    live.stop();
    EXPECT_EQ(live.heard_block_info(), nullptr);
    EXPECT_EQ(live.player(), nullptr);
    live.stop();
}

TEST_F(AudioDeviceLost, NextPlaybackStartsWithoutTheLoss) {
    play_and_lose();
    live.stop();
    device.gone = false;
    ASSERT_TRUE(live.play(song.get(), 0));
    EXPECT_FALSE(live.device_lost());
    ASSERT_TRUE(wait_until([this] { return feeder_running(); }));
    device.set_position_bytes(884 * 4 * 2);
    EXPECT_TRUE(wait_until([this] { return live.write_block() == 2; }));
}

}  // namespace
