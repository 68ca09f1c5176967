#pragma once
// The run sequence's view of the music player. Every music call of the run
// sequence goes through this interface; make_show_music() in
// show_music.cpp is the one place that decides which player the program
// uses.
#include <memory>
#include <string>

class ShowMusic {
public:
    virtual ~ShowMusic() = default;
    // Opens the output device and loads the embedded song; on failure says
    // why (and what to do) in *error.
    virtual bool load(std::string* error) = 0;
    virtual void play() = 0;
    virtual void shutdown() = 0;
    // The position being heard, for the overlay.
    virtual int current_order() = 0;
    virtual int current_row() = 0;
};

// Plays nothing; stands where there is no player.
class NullShowMusic final : public ShowMusic {
public:
    bool load(std::string*) override { return true; }
    void play() override {}
    void shutdown() override {}
    int current_order() override { return 0; }
    int current_row() override { return 0; }
};

std::unique_ptr<ShowMusic> make_show_music();
