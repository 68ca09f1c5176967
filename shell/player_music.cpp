#include "shell/player_music.h"

#include <optional>

#include "music/live_playback.h"
#include "music/xm_loader.h"
#include "platform/sdl_audio.h"
#include "resources/embedded_resources.h"

using namespace nolv::xm::detail;

namespace {

constexpr std::int32_t output_rate = 44100;

std::int64_t frames_of_ms(std::int32_t ms) { return std::int64_t(ms) * output_rate / 1000; }

// The show's own playback: the song built into the program, live on the
// sound card through SDL; this object owns all three.
class PlayerMusic final : public ShowMusic {
public:
    ~PlayerMusic() override { shutdown(); }

    bool load(std::string* error) override {
        std::string why;
        if (!open_device(&why) || !load_song(&why)) {
            if (error) *error = why + ". Uncheck Music (or start with --no-music) to run the show without sound.";
            return false;
        }
        return true;
    }

    void play(std::int32_t start_ms) override { live_.play(song_, frames_of_ms(start_ms)); }

    void seek(std::int32_t ahead_ms) override {
        if (song_) live_.seek(frames_of_ms(ahead_ms));
    }

    void set_paused(bool paused) override {
        if (song_) live_.pause(paused);
    }

    void shutdown() override {
        live_.stop();
        xm_free(song_);
        song_ = nullptr;
        live_.close();
    }

    int current_order() override {
        const BlockInfo* info = song_ ? live_.heard_block_info() : nullptr;
        return info ? info->order.load(std::memory_order_relaxed) : 0;
    }
    int current_row() override {
        const BlockInfo* info = song_ ? live_.heard_block_info() : nullptr;
        return info ? info->row.load(std::memory_order_relaxed) : 0;
    }
    bool sound_lost() override { return live_.device_lost(); }

private:
    bool open_device(std::string* why) {
        if (live_.open(&device_, output_rate)) return true;
        const std::string reason = device_.error();
        *why = "cannot open the sound device for 44100 Hz 16-bit stereo" + (reason.empty() ? "" : ": " + reason);
        return false;
    }

    bool load_song(std::string* why) {
        const std::optional<EmbeddedResource> bytes = find_embedded_resource("XM", 101);
        std::string reason;
        song_ = xm_load_memory(bytes ? bytes->data : nullptr, bytes ? bytes->size : 0, &reason);
        if (!song_) *why = "cannot load the song built into the program: " + reason;
        return song_ != nullptr;
    }

    SdlWaveOut device_;  // outlives live_, which plays on it
    LivePlayback live_;
    XmSong* song_ = nullptr;
};

}  // namespace

std::unique_ptr<ShowMusic> make_player_music() { return std::make_unique<PlayerMusic>(); }
