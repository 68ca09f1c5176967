#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "loader_modules.h"
#include "music/live_playback.h"
#include "music/wave_out.h"

namespace {

// A device that calls the feeder's poll itself, as the web page's does:
// playback starts no thread, and only the device's polls render. It polls
// the playback that opened it.
class DrivingWaveOut final : public ManualWaveOut {
public:
    bool drives_feeder() const override { return true; }
    void set_feeder(LivePlayback* playback) override { feeder = playback; }
    void poll() {
        if (feeder && feeder->feeder_running()) feeder->poll_once();
    }
    LivePlayback* feeder = nullptr;
};

class AudioDrivenFeeder : public ::testing::Test {
protected:
    void SetUp() override {
        song = load_module(basic_module(1, 64)).song;
        ASSERT_TRUE(song);
        ASSERT_TRUE(live.open(&device, 44100));
        ASSERT_TRUE(live.play(song.get(), 0));
    }
    void TearDown() override { live.close(); }
    DrivingWaveOut device;  // outlives live, which plays on it
    LivePlayback live;
    SongPtr song;
};

TEST_F(AudioDrivenFeeder, OnlyTheDevicesPollsRenderAndStopEndsTheFeeder) {
    EXPECT_TRUE(device.is_playing());
    EXPECT_TRUE(live.feeder_running());
    device.set_position_bytes(884 * 4 * 3);  // three blocks played
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(live.write_block(), 0) << "something other than the device rendered";
    device.poll();
    EXPECT_EQ(live.write_block(), 3);
    EXPECT_EQ(live.heard_block(), 3);
    live.stop();
    EXPECT_FALSE(live.feeder_running()) << "the device would go on polling a stopped playback";
}

TEST_F(AudioDrivenFeeder, SeekIsCarriedOutByTheNextPoll) {
    live.seek(44100);
    EXPECT_TRUE(live.seek_pending());
    device.poll();
    EXPECT_FALSE(live.seek_pending());
}

// The device knows whom to poll from the open on, and no longer once closed.
TEST_F(AudioDrivenFeeder, OpenNamesThePlaybackAndCloseTakesItBack) {
    EXPECT_EQ(device.feeder, &live);
    live.close();
    EXPECT_EQ(device.feeder, nullptr);
    EXPECT_FALSE(device.is_open());
}

}  // namespace
