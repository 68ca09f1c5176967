#include "shell/player_music.h"

#include "music/music_control.h"
#include "music/wave_out.h"
#include "platform/sdl_audio.h"

using namespace nolv::xm::detail;

namespace {
class PlayerMusic final : public ShowMusic {
public:
    ~PlayerMusic() override { set_wave_out_device(nullptr); }

    bool load(std::string* error) override {
        set_wave_out_device(&device_);
        if (music_load()) return true;
        if (error)
            *error = music_load_error() + ". Uncheck Music (or start with --no-music) to run the show without sound.";
        return false;
    }

    void play(std::int32_t start_ms) override { music_play_from(start_ms); }

    void seek(std::int32_t ahead_ms) override { music_seek(ahead_ms); }

    void set_paused(bool paused) override { music_pause(paused); }

    void shutdown() override { music_shutdown(); }

    int current_order() override { return ::current_order(music_song()); }
    int current_row() override { return ::current_row(music_song()); }
    bool sound_lost() override { return music_device_lost(); }

private:
    SdlWaveOut device_;
};
}  // namespace

std::unique_ptr<ShowMusic> make_player_music() { return std::make_unique<PlayerMusic>(); }
