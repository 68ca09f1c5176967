// The show's live music on a device it owns: the embedded song loads and
// plays on it, a refusing device is named in the error with the advice, and
// shutdown closes the device whether or not a song was loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "music/wait_until.h"
#include "music/wave_out.h"
#include "shell/live_music.h"

using namespace nolv::xm::detail;

namespace {

class RefusingWaveOut final : public ManualWaveOut {
public:
    bool open(int) override { return false; }
    std::string error() const override { return "device busy"; }
};

TEST(LiveMusic, RefusingDeviceIsNamedWithTheAdvice) {
    LiveMusic music(std::make_unique<RefusingWaveOut>(), ". Try again.");
    std::string error;
    EXPECT_FALSE(music.load(&error));
    EXPECT_EQ(error, "cannot open the sound device for 44100 Hz 16-bit stereo: device busy. Try again.");
    music.shutdown();
}

TEST(LiveMusic, NoDeviceIsAnErrorToo) {
    LiveMusic music(nullptr, "");
    std::string error;
    EXPECT_FALSE(music.load(&error));
    EXPECT_EQ(error, "cannot open the sound device for 44100 Hz 16-bit stereo: no sound output is available");
}

TEST(LiveMusic, EmbeddedSongPlaysOnTheOwnedDeviceUntilShutdown) {
    auto owned = std::make_unique<ManualWaveOut>();
    ManualWaveOut& device = *owned;
    LiveMusic music(std::move(owned), "");
    music.set_paused(true);  // nothing loaded: nothing to hold
    EXPECT_FALSE(device.is_paused());
    std::string error;
    ASSERT_TRUE(music.load(&error)) << error;
    EXPECT_TRUE(device.is_open());
    music.play(0);
    EXPECT_TRUE(device.is_playing());
    EXPECT_EQ(music.current_row(), 0);
    device.set_position_bytes(std::uint64_t(44100) * 4);  // a second heard: the feeder moves on
    EXPECT_TRUE(wait_until([&] { return music.current_row() > 0 || music.current_order() > 0; }));
    music.set_paused(true);
    EXPECT_TRUE(device.is_paused());
    EXPECT_FALSE(music.sound_lost());
    music.shutdown();
    EXPECT_FALSE(device.is_open());
    EXPECT_EQ(music.current_order(), 0);
    EXPECT_EQ(music.current_row(), 0);
    music.shutdown();  // safe to repeat
}

}  // namespace
