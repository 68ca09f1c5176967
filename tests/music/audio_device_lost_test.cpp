#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "loader_modules.h"
#include "wait_until.h"
#include "music/audio_output.h"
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
        set_wave_out_device(&device);
        song = load_module(basic_module(1, 64));
        ASSERT_TRUE(song);
        ASSERT_TRUE(audio_open(44100));
    }
    void TearDown() override {
        xm_stop(song.get());
        audio_close();
        set_wave_out_device(nullptr);
    }
    // Plays, then takes the device away and waits for the feeder to see it.
    void play_and_lose() {
        ASSERT_TRUE(xm_play(song.get()));
        ASSERT_TRUE(wait_until(feeder_running));
        EXPECT_FALSE(output_device_lost());
        device.gone = true;
        ASSERT_TRUE(wait_until([] { return !feeder_running(); })) << "the feeder thread did not end";
    }
    LosableWaveOut device;
    SongPtr song;
};

TEST_F(AudioDeviceLost, FeederEndsRendersNoMoreAndStopStillCleansUp) {
    play_and_lose();
    EXPECT_TRUE(output_device_lost());
    const std::int32_t written = write_block();
    device.set_position_bytes(884 * 4 * 5);  // a position that would need five blocks
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(write_block(), written);
    EXPECT_TRUE(xm_stop(song.get()));
    EXPECT_EQ(heard_block_info(), nullptr);
    EXPECT_TRUE(xm_stop(song.get()));
}

TEST_F(AudioDeviceLost, NextPlaybackStartsWithoutTheLoss) {
    play_and_lose();
    ASSERT_TRUE(xm_stop(song.get()));
    device.gone = false;
    ASSERT_TRUE(xm_play(song.get()));
    EXPECT_FALSE(output_device_lost());
    ASSERT_TRUE(wait_until(feeder_running));
    device.set_position_bytes(884 * 4 * 2);
    EXPECT_TRUE(wait_until([] { return write_block() == 2; }));
}

}  // namespace
