#include "tools/capture/video_format.h"

#include "tools/capture/capture_music.h"

namespace {
bool ends_with(const std::string& text, const std::string& end) {
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

bool choose_container(const std::string& path, int width, int height, VideoContainer* container, std::string* error) {
    if (ends_with(path, ".mp4")) {
        // yuv420p halves the colour planes in both directions.
        if (width % 2 != 0 || height % 2 != 0) {
            if (error)
                *error = "H.264 (.mp4) needs an even width and height, not " + std::to_string(width) + "x" +
                         std::to_string(height) + " (or use .mkv)";
            return false;
        }
        *container = VideoContainer::mp4;
        return true;
    }
    if (ends_with(path, ".mkv")) {
        *container = VideoContainer::mkv;
        return true;
    }
    if (error)
        *error = "-o wants a file ending in .mp4 (H.264 + AAC) or .mkv (lossless FFV1 + FLAC), not \"" + path + "\"";
    return false;
}

std::vector<std::string> ffmpeg_arguments(const VideoRequest& r) {
    std::vector<std::string> a = {"ffmpeg", "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error", "-y",
                                  // a failed write (full disk) ends ffmpeg with an error
                                  "-xerror"};
    const std::string size = std::to_string(r.width) + "x" + std::to_string(r.height);
    // Both inputs are raw with every parameter given: no need to look ahead
    // into them, which would also make ffmpeg wait on one pipe while the
    // other is full.
    const std::vector<std::string> no_probe = {"-probesize", "32", "-analyzeduration", "0"};
    a.insert(a.end(), no_probe.begin(), no_probe.end());
    a.insert(a.end(), {"-thread_queue_size", "64", "-f", "rawvideo", "-pix_fmt", "rgba", "-video_size", size,
                       "-framerate", std::to_string(r.fps.num) + "/" + std::to_string(r.fps.den), "-i", "pipe:0"});
    if (r.audio) a.insert(a.end(), no_probe.begin(), no_probe.end());
    if (r.audio)
        a.insert(a.end(), {"-thread_queue_size", "256", "-f", "s16le", "-ar", std::to_string(capture_audio_rate), "-ac",
                           "2", "-i", "pipe:3"});
    a.insert(a.end(), {"-map", "0:v"});
    if (r.audio) a.insert(a.end(), {"-map", "1:a"});
    if (r.container == VideoContainer::mp4) {
        a.insert(a.end(),
                 {"-c:v", "libx264", "-preset", "medium", "-crf", std::to_string(r.crf), "-pix_fmt", "yuv420p"});
        if (r.audio) a.insert(a.end(), {"-c:a", "aac", "-b:a", "192k"});
        a.insert(a.end(), {"-movflags", "+faststart"});
    } else {
        a.insert(a.end(), {"-c:v", "ffv1", "-level", "3", "-g", "1", "-pix_fmt", "bgr0"});
        if (r.audio) a.insert(a.end(), {"-c:a", "flac"});
    }
    // "file:" keeps a name that starts with "-" or holds a ":" a plain file.
    a.insert(a.end(), {"-f", r.container == VideoContainer::mp4 ? "mp4" : "matroska", "file:" + r.path});
    return a;
}
