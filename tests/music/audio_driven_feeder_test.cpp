#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "loader_modules.h"
#include "music/audio_output.h"
#include "music/wave_out.h"

namespace {

// A device that calls the feeder's poll itself, as the web page's does:
// playback starts no thread, and only the device's polls render.
class DrivingWaveOut final : public ManualWaveOut {
public:
    bool drives_feeder() const override { return true; }
};

class AudioDrivenFeeder : public ::testing::Test {
protected:
    void SetUp() override {
        set_wave_out_device(&device);
        song = load_module(basic_module(1, 64));
        ASSERT_TRUE(song);
        ASSERT_TRUE(audio_open(44100));
        ASSERT_TRUE(xm_play(song.get()));
    }
    void TearDown() override {
        xm_stop(song.get());
        audio_close();
        set_wave_out_device(nullptr);
    }
    DrivingWaveOut device;
    SongPtr song;
};

TEST_F(AudioDrivenFeeder, OnlyTheDevicesPollsRenderAndStopEndsTheFeeder) {
    EXPECT_TRUE(device.is_playing());
    EXPECT_TRUE(feeder_running());
    device.set_position_bytes(884 * 4 * 3);  // three blocks played
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(write_block(), 0) << "something other than the device rendered";
    feeder_poll_once();
    EXPECT_EQ(write_block(), 3);
    EXPECT_EQ(heard_block(), 3);
    EXPECT_TRUE(xm_stop(song.get()));
    EXPECT_FALSE(feeder_running()) << "the device would go on polling a stopped playback";
}

TEST_F(AudioDrivenFeeder, SeekIsCarriedOutByTheNextPoll) {
    xm_seek(44100);
    EXPECT_TRUE(xm_seek_pending());
    feeder_poll_once();
    EXPECT_FALSE(xm_seek_pending());
}

}  // namespace
