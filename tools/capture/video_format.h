#pragma once
// What the output file's name asks for, and the ffmpeg command that makes it.
#include <string>
#include <vector>

#include "tools/capture/frame_rate.h"

enum class VideoContainer {
    mp4,  // H.264 (yuv420p) + AAC
    mkv,  // FFV1 + FLAC, both lossless
};

// H.264 quality when none is asked for: no difference to see in this show.
constexpr int default_crf = 18;

struct VideoRequest {
    std::string path;
    VideoContainer container = VideoContainer::mp4;
    int width = 0, height = 0;
    FrameRate fps = 60;
    bool audio = true;
    int crf = default_crf;  // H.264 quality (.mp4), 0 best .. 51 smallest
};

// The container from the name's ending (.mp4, .mkv); false with a reason
// for any other ending, and for sizes the container's codec cannot take.
bool choose_container(const std::string& path, int width, int height, VideoContainer* container, std::string* error);

// The argument vector: raw RGBA frames (rows top-down) on standard input,
// 16-bit stereo at 44100 Hz on descriptor 3.
std::vector<std::string> ffmpeg_arguments(const VideoRequest& request);
