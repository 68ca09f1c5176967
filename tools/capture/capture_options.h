#pragma once
// The capture tool's command line.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/capture/frame_rate.h"
#include "tools/capture/video_format.h"

struct CaptureOptions {
    std::vector<std::int32_t> png_at;  // show times in ms, ascending, no repeats
    std::string png_dir;
    std::string output;        // -o FILE: the video mode
    std::int32_t from_ms = 0;  // video span [from_ms, to_ms)
    std::int32_t to_ms = 245000;
    bool audio = true;
    int crf = default_crf;  // H.264 quality: 0 best .. 51 smallest
    bool crf_given = false;
    FrameRate fps = 60;
    int width = 1024;  // the output frame; the 4:3 picture is centred in it
    int height = 768;
    // Each frame is drawn at this many times its size and filtered down:
    // 1 to 4; 2 for a video and 1 for stills unless asked for.
    int supersample = 0;
    bool overlay = false;
    bool replace = true;        // -y (the default); -n refuses an existing file
    bool full_warm_up = false;  // draw every frame before the wanted ones in full
    int jobs = 0;               // video workers; 0: as many as the machine takes
    bool help = false;
    bool version = false;
    bool quiet = false;  // -q: no progress, no font line
};

// Parses argv[1..]; false with a reason in *error on a bad command line.
bool parse_capture_options(int argc, const char* const* argv, CaptureOptions& options, std::string* error);

const char* capture_usage();

// The largest output frame --size takes.
constexpr int max_output_width = 7680;
constexpr int max_output_height = 4320;

// The end of the show: the default end of a video span.
constexpr std::int32_t show_end_ms = 245000;
