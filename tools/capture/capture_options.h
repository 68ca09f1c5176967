#pragma once
// The capture tool's command line.
#include <cstdint>
#include <string>
#include <vector>

struct CaptureOptions {
    std::vector<std::int32_t> png_at;  // show times in ms, ascending, no repeats
    std::string png_dir;
    int fps = 60;
    int width = 1024;
    int height = 768;
    bool overlay = false;
    bool help = false;
};

// Parses argv[1..]; false with a reason in *error on a bad command line.
bool parse_capture_options(int argc, const char* const* argv, CaptureOptions& options,
                           std::string* error);

const char* capture_usage();
