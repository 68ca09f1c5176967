#include "shell/frame_time_record.h"

#include <cerrno>
#include <cstring>

#include "shell/scene_table.h"

namespace {
// Lines are gathered in memory, so a frame costs no system call.
constexpr std::size_t buffer_bytes = 1 << 16;

std::string reason(const std::string& path) { return "cannot write " + path + ": " + std::strerror(errno); }
}  // namespace

FrameTimeRecord::~FrameTimeRecord() {
    if (file_) std::fclose(file_);
}

bool FrameTimeRecord::open(const std::string& path, std::string* error) {
    path_ = path;
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        *error = reason(path);
        return false;
    }
    std::setvbuf(file_, nullptr, _IOFBF, buffer_bytes);
    std::fputs("# show_ms\tframe_ms\tscenes\n", file_);
    return true;
}

void FrameTimeRecord::frame_begins(std::int32_t t, double now_ms, std::uint32_t drawn_scenes) {
    if (!file_) return;
    if (pending_) write_line(now_ms);
    // Written out about once a second, so the file can be followed while
    // the show runs.
    if (now_ms - flushed_ms_ >= 1000.0) {
        std::fflush(file_);
        flushed_ms_ = now_ms;
    }
    pending_ = true;
    pending_t_ = t;
    pending_start_ms_ = now_ms;
    pending_scenes_ = drawn_scenes;
}

void FrameTimeRecord::frames_end(double now_ms) {
    if (!file_ || !pending_) return;
    write_line(now_ms);
    pending_ = false;
}

void FrameTimeRecord::write_line(double end_ms) {
    std::fprintf(file_, "%d\t%.3f\t", int(pending_t_), end_ms - pending_start_ms_);
    if (pending_scenes_ == 0) std::fputs("-", file_);
    const char* separator = "";
    for (int i = 0; i < SCENE_COUNT; ++i) {
        if ((pending_scenes_ & (1u << i)) == 0) continue;
        std::fputs(separator, file_);
        std::fputs(scene_table[i].name, file_);
        separator = ", ";
    }
    std::fputc('\n', file_);
}

bool FrameTimeRecord::close(std::string* error) {
    if (!file_) return true;
    const bool written = std::ferror(file_) == 0 && std::fflush(file_) == 0;
    if (!written) *error = reason(path_);
    const bool closed = std::fclose(file_) == 0;
    if (written && !closed) *error = reason(path_);
    file_ = nullptr;
    return written && closed;
}
