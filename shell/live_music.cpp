#include "shell/live_music.h"

#include <optional>

#include "music/xm_loader.h"
#include "resources/embedded_resources.h"

using namespace nolv::xm::detail;

namespace {

constexpr std::int32_t output_rate = 44100;

std::int64_t frames_of_ms(std::int32_t ms) { return std::int64_t(ms) * output_rate / 1000; }

}  // namespace

LiveMusic::LiveMusic(std::unique_ptr<WaveOutDevice> device, std::string advice)
    : device_(std::move(device)), advice_(std::move(advice)) {}

LiveMusic::~LiveMusic() { shutdown(); }

bool LiveMusic::load(std::string* error) {
    std::string why;
    if (!open_device(&why) || !load_song(&why)) {
        if (error) *error = why + advice_;
        return false;
    }
    return true;
}

void LiveMusic::play(std::int32_t start_ms) { live_.play(song_, frames_of_ms(start_ms)); }

void LiveMusic::seek(std::int32_t ahead_ms) {
    if (song_) live_.seek(frames_of_ms(ahead_ms));
}

void LiveMusic::set_paused(bool paused) {
    if (song_) live_.pause(paused);
}

void LiveMusic::shutdown() {
    live_.stop();
    xm_free(song_);
    song_ = nullptr;
    live_.close();
}

int LiveMusic::current_order() {
    const BlockInfo* info = song_ ? live_.heard_block_info() : nullptr;
    return info ? info->order.load(std::memory_order_relaxed) : 0;
}

int LiveMusic::current_row() {
    const BlockInfo* info = song_ ? live_.heard_block_info() : nullptr;
    return info ? info->row.load(std::memory_order_relaxed) : 0;
}

bool LiveMusic::sound_lost() { return live_.device_lost(); }

bool LiveMusic::open_device(std::string* why) {
    if (live_.open(device_.get(), output_rate)) return true;
    const std::string reason = device_ ? device_->error() : std::string("no sound output is available");
    *why = "cannot open the sound device for 44100 Hz 16-bit stereo" + (reason.empty() ? "" : ": " + reason);
    return false;
}

bool LiveMusic::load_song(std::string* why) {
    const std::optional<EmbeddedResource> bytes = find_embedded_resource("XM", 101);
    std::string reason;
    song_ = xm_load_memory(bytes ? bytes->data : nullptr, bytes ? bytes->size : 0, &reason);
    if (!song_) *why = "cannot load the song built into the program: " + reason;
    return song_ != nullptr;
}
