#pragma once
// The run sequence's view of the music player. Every music call of the run
// sequence goes through this interface; make_show_music() in
// show_music.cpp is the one place that decides which player the program
// uses.
#include <cstdint>
#include <memory>
#include <string>

class ShowMusic {
public:
    virtual ~ShowMusic() = default;
    // Opens the output device and loads the embedded song; on failure says
    // why (and what to do) in *error.
    virtual bool load(std::string* error) = 0;
    // Starts playback with the song start_ms in, for a show clock that
    // starts now at start_ms (0: the song from its start).
    virtual void play(std::int32_t start_ms) = 0;
    // Moves playback so that the song is ahead_ms ahead of the show clock
    // (the show's time minus the clock's). Returns at once; the sound
    // follows within a few blocks.
    virtual void seek(std::int32_t ahead_ms) = 0;
    // Holds the sound where it is, or lets it go on from there. A seek
    // while paused moves the song; the sound from there starts on resume.
    virtual void set_paused(bool paused) = 0;
    virtual void shutdown() = 0;
    // The position being heard, for the overlay.
    virtual int current_order() = 0;
    virtual int current_row() = 0;
    // True once the sound device went away during playback (the show goes
    // on without sound).
    virtual bool sound_lost() { return false; }
};

// Plays nothing; stands where there is no player.
class NullShowMusic final : public ShowMusic {
public:
    bool load(std::string*) override { return true; }
    void play(std::int32_t) override {}
    void seek(std::int32_t) override {}
    void set_paused(bool) override {}
    void shutdown() override {}
    int current_order() override { return 0; }
    int current_row() override { return 0; }
};

std::unique_ptr<ShowMusic> make_show_music();
