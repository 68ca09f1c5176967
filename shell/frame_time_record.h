#pragma once
// --frame-times FILE: one line per frame the main loop shows, so the
// smoothness of a run can be read and plotted. After a header line that
// starts with '#', each line holds three fields separated by tabs:
//   show time of the frame (ms)   frame time (ms)   scenes drawn
// The frame time runs from the frame's clock reading to the next frame's
// (drawing, presenting, the wait for the display, messages in between),
// in wall time, pauses included; the last frame's runs to the loop's end.
// The scenes are the names of those drawn in the frame, joined by ", ",
// or "-" when none is (outside every window, or a paused picture shown
// again). The lines reach the file about once a second of wall time.
#include <cstdint>
#include <cstdio>
#include <string>

class FrameTimeRecord {
public:
    FrameTimeRecord() = default;
    FrameTimeRecord(const FrameTimeRecord&) = delete;
    FrameTimeRecord& operator=(const FrameTimeRecord&) = delete;
    ~FrameTimeRecord();

    // Creates (or empties) the file and writes the header; false with the
    // reason when it cannot be written.
    bool open(const std::string& path, std::string* error);
    bool is_open() const { return file_ != nullptr; }

    // A frame begins at show time t and wall time now_ms; drawn_scenes has
    // bit i set for scene_table[i]. Writes the line of the frame before.
    void frame_begins(std::int32_t t, double now_ms, std::uint32_t drawn_scenes);
    // The last frame ended at now_ms: its line is written.
    void frames_end(double now_ms);
    // Writes out what is buffered and closes the file; false with the
    // reason when any of it could not be written.
    bool close(std::string* error);

private:
    void write_line(double end_ms);

    std::FILE* file_ = nullptr;
    std::string path_;
    bool pending_ = false;  // a frame has begun whose line is not written yet
    std::int32_t pending_t_ = 0;
    double pending_start_ms_ = 0;
    std::uint32_t pending_scenes_ = 0;
    double flushed_ms_ = 0;  // wall time of the last write to the file
};
