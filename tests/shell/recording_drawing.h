/*
 * Both classes append step names to a log the test owns, so handing them the same vector yields
 * one order of steps across drawing and music. Frames, seeks and pauses go to vectors of their own
 * instead, and failures are chosen beforehand through the public flags.
 */
#pragma once
// Drawing and music stand-ins that write down what the run sequence asked.
#include <string>
#include <vector>

#include "shell/show_drawing.h"
#include "shell/show_music.h"

struct DrawnFrame {
    std::int32_t t;
    OverlayInfo overlay;
};

class RecordingDrawing final : public ShowDrawing {
public:
    // The log is borrowed and must outlive this object; with null, note() does nothing and the
    // other records still fill.
    explicit RecordingDrawing(std::vector<std::string>* log = nullptr) : log_(log) {}
    bool create_resources(int, int, std::string* error) override {
        note("resources");
        // The error is written on failure alone and without a null check, so a caller that clears
        // resources_ok must pass a string.
        if (!resources_ok) *error = "no font";
        return resources_ok;
    }
    void draw_waiting_frame(int, int) override { note("waiting frame"); }
    void init_scenes() override { note("init scenes"); }
    void draw_frame(std::int32_t t, int, int, const OverlayInfo& overlay) override { frames.push_back({t, overlay}); }
    void release() override { note("release"); }

    std::vector<DrawnFrame> frames;
    bool resources_ok = true;

private:
    void note(const char* step) {
        if (log_) log_->push_back(step);
    }
    std::vector<std::string>* log_;
};

class RecordingMusic final : public ShowMusic {
public:
    explicit RecordingMusic(std::vector<std::string>* log = nullptr) : log_(log) {}
    bool load(std::string* error) override {
        note("music load");
        if (!load_ok) *error = "no sound device";
        return load_ok;
    }
    void play(std::int32_t start) override {
        note("music play");
        start_ms = start;
    }
    void seek(std::int32_t ahead) override { seeks.push_back(ahead); }
    void set_paused(bool paused) override { pauses.push_back(paused); }
    void shutdown() override { note("music shutdown"); }
    int current_order() override { return order; }
    int current_row() override { return row; }
    bool sound_lost() override { return lost; }

    bool load_ok = true;
    bool lost = false;  // the device went away
    // Stays -1 until play() is called, which keeps "not played" apart from a start at 0 ms.
    std::int32_t start_ms = -1;
    std::vector<std::int32_t> seeks;  // every seek asked for, in ms ahead of the clock
    std::vector<bool> pauses;         // every set_paused, in order
    int order = 0x1a, row = 0x3f;

private:
    void note(const char* step) {
        if (log_) log_->push_back(step);
    }
    std::vector<std::string>* log_;
};
