#pragma once
// One ffmpeg process fed through pipes: raw video on its standard input,
// raw audio (when asked for) on descriptor 3, its standard error kept so
// the last thing it said can be shown when it fails. Started from an
// argument vector with posix_spawnp, never through a shell.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FfmpegProcess {
public:
    FfmpegProcess() = default;
    ~FfmpegProcess();
    FfmpegProcess(const FfmpegProcess&) = delete;
    FfmpegProcess& operator=(const FfmpegProcess&) = delete;

    // arguments[0] is the program, looked up on PATH. False with a reason
    // when it cannot be started.
    bool start(const std::vector<std::string>& arguments, bool audio_pipe, std::string* error);
    // Writes both stretches in full, whichever pipe ffmpeg reads first, so
    // neither input waits on the other. False when ffmpeg has gone away.
    bool write(const std::uint8_t* video, std::size_t video_bytes, const std::uint8_t* audio,
               std::size_t audio_bytes, std::string* error);
    // Ends both inputs and waits for ffmpeg; false unless it exited with 0.
    bool finish(std::string* error);
    // Stops ffmpeg at once (after a failure of our own) and waits for it.
    void abort();

    // The last non-empty line ffmpeg wrote to its standard error.
    std::string last_error_line() const;

private:
    bool drain_errors(bool wait);
    // True when ffmpeg exited with 0; *status_text says how it ended.
    bool wait_for_exit(std::string* status_text);
    std::string failure(const std::string& what) const;

    pid_t pid_ = -1;
    int video_fd_ = -1, audio_fd_ = -1, error_fd_ = -1;
    bool errors_open_ = false;
    std::string errors_;  // ffmpeg's standard error, the tail of it
};
