// The song linked into the program sounds the same on every path: the ring
// of the live output as its device hears it, the capture tool's music and
// xmrender's render, sample for sample, for the whole song.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "music/live_playback.h"
#include "music/wave_out.h"
#include "music/xm_loader.h"
#include "resources/embedded_resources.h"
#include "tools/capture/capture_music.h"
#include "tools/xmrender/song_render.h"

using namespace nolv::xm::detail;

namespace {

// The song linked into the program, loaded as the show loads it; none on
// failure, with the reason in *error.
XmSong* load_linked_song(std::string* error = nullptr) {
    const std::optional<EmbeddedResource> bytes = find_embedded_resource("XM", 101);
    return xm_load_memory(bytes ? bytes->data : nullptr, bytes ? bytes->size : 0, error);
}

// xmrender's default: from the start until the song comes back to an order
// position it has played.
std::vector<std::int16_t> xmrender_samples() {
    std::vector<std::int16_t> samples;
    const auto resource = find_embedded_resource("XM", 101);
    const auto song = nolv::xm::Song::load_memory(resource ? resource->data : nullptr, resource ? resource->size : 0);
    if (!song) {
        ADD_FAILURE() << "the song does not load";
        return samples;
    }
    RenderCallbacks callbacks;
    callbacks.frames = [&](const std::int16_t* frames, std::int32_t count) {
        samples.insert(samples.end(), frames, frames + 2 * count);
        return true;
    };
    EXPECT_EQ(render_song(*song, RenderLimits{}, callbacks), RenderEnd::song_repeats);
    return samples;
}

bool wait_for_block(const LivePlayback& live, std::int32_t block) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (live.write_block() != block) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// What a device playing the ring hears: each block as it stands when the
// device reaches it, while the feeder thread re-renders the blocks behind.
std::vector<std::int16_t> live_samples(const XmSong& song, std::int64_t frames) {
    ManualWaveOut device;
    LivePlayback live;
    std::vector<std::int16_t> heard;
    if (!live.open(&device, 44100) || !live.play(&song, 0)) return heard;
    const std::int32_t block = live.block_frames(), count = live.block_count();
    const std::int32_t step = count / 2;  // blocks heard between two looks at the device
    for (std::int64_t b = 0; b * block < frames; b += step) {
        if (!wait_for_block(live, static_cast<std::int32_t>(b % count))) break;
        for (std::int64_t k = b; k < b + step; ++k) {
            const std::int16_t* slot = live.ring() + (k % count) * block * 2;
            heard.insert(heard.end(), slot, slot + block * 2);
        }
        device.set_position_bytes(static_cast<std::uint64_t>(b + step) * block * 4);
    }
    live.close();
    heard.resize(static_cast<std::size_t>(frames) * 2);
    return heard;
}

std::vector<std::int16_t> capture_samples(std::int64_t frames) {
    std::vector<std::int16_t> samples;
    CaptureMusic music;
    std::string error;
    if (!music.load(&error) || !music.start()) {
        ADD_FAILURE() << error;
        return samples;
    }
    music.pull_until(frames);
    EXPECT_TRUE(music.take(0, frames, samples));
    return samples;
}

// First stereo frame where two renders differ, or -1.
std::int64_t first_difference(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return static_cast<std::int64_t>(i / 2);
    return a.size() == b.size() ? -1 : static_cast<std::int64_t>(std::min(a.size(), b.size()) / 2);
}

TEST(OneRenderPath, LiveCaptureAndXmrenderAgreeOverTheWholeSong) {
    std::string error;
    XmSong* song = load_linked_song(&error);
    ASSERT_NE(song, nullptr) << error;
    const std::vector<std::int16_t> rendered = xmrender_samples();
    const auto frames = static_cast<std::int64_t>(rendered.size() / 2);
    ASSERT_GT(frames, 44100 * 60);
    const std::vector<std::int16_t> live = live_samples(*song, frames);
    xm_free(song);
    const std::vector<std::int16_t> captured = capture_samples(frames);
    EXPECT_EQ(first_difference(live, rendered), -1) << "live output against xmrender (stereo frame)";
    EXPECT_EQ(first_difference(captured, rendered), -1) << "capture against xmrender (stereo frame)";
}

}  // namespace
