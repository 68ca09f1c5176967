#pragma once
// The show's music live on a wave-output device: the song built into the
// program, played by a LivePlayback this object owns together with the
// device and the song (no instance of its own elsewhere). The desktop puts
// it on the sound card (shell/player_music.h), the web page on Web Audio.
#include <memory>
#include <string>

#include "music/live_playback.h"
#include "music/wave_out.h"
#include "shell/show_music.h"

class LiveMusic final : public ShowMusic {
public:
    // advice follows a failed load's reason (what the viewer can do).
    LiveMusic(std::unique_ptr<nolv::xm::detail::WaveOutDevice> device, std::string advice);
    ~LiveMusic() override;

    bool load(std::string* error) override;
    void play(std::int32_t start_ms) override;
    void seek(std::int32_t ahead_ms) override;
    void set_paused(bool paused) override;
    void shutdown() override;
    int current_order() override;
    int current_row() override;
    bool sound_lost() override;

private:
    bool open_device(std::string* why);
    bool load_song(std::string* why);

    std::unique_ptr<nolv::xm::detail::WaveOutDevice> device_;  // outlives live_, which plays on it
    nolv::xm::detail::LivePlayback live_;
    nolv::xm::detail::XmSong* song_ = nullptr;
    std::string advice_;
};
