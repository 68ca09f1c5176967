#pragma once
// One ffmpeg process fed through pipes: raw video on its standard input,
// raw audio (when asked for) on descriptor 3, its standard error kept so
// the last thing it said can be shown when it fails. Started from an
// argument vector, never through a shell, in a process group of its own and
// tied to the capture: it is killed when the capture dies (tied_child.h).
//
// ffmpeg reads its two inputs in the order of their time stamps, a packet
// at a time, and blocks on whichever it wants next (and, once its output
// has failed, may read on in one of them alone). So the audio is asked for
// from its source whenever the audio pipe has room, while a frame is being
// written and after the last one: no wait is on one pipe alone while ffmpeg
// may want the other. Every wait is bounded and looks for an interruption
// (SIGINT, SIGTERM), so a stalled ffmpeg never holds the capture.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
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
    // Appends the next stretch of audio to its argument; false once there
    // is no more (the audio input then ends).
    using AudioSource = std::function<bool(std::vector<std::uint8_t>&)>;
    // Where the audio pipe's bytes come from (with an audio pipe).
    void set_audio_source(AudioSource source) { audio_source_ = std::move(source); }
    // Writes one frame in full, sending queued audio meanwhile. False when
    // ffmpeg has gone away or on an interruption.
    bool write_video(const std::uint8_t* video, std::size_t bytes, std::string* error);
    // Sends the rest of the audio, ends both inputs and waits for ffmpeg. True
    // only when it read every byte and exited with 0.
    bool finish(std::string* error);
    // Stops ffmpeg at once (after a failure of our own) and waits for it.
    void abort();

    // The last non-empty line ffmpeg wrote to its standard error.
    std::string last_error_line() const;

private:
    enum class Wait { progress, gone, interrupted, failed };
    // When to stop an ffmpeg that has not exited: at once, after a grace
    // time, or only on an interruption.
    enum class Stop { now, after_grace, on_interruption };

    // One bounded wait on the pipes, then whatever they take: the rest of
    // [*video, *video + *video_left) (none when null) and queued audio.
    Wait pump(const std::uint8_t** video, std::size_t* video_left);
    void send_audio();    // what the audio pipe takes of the queue
    void refill_audio();  // the next stretch from the source, once the queue is sent
    // True while ffmpeg has not read everything in the video pipe.
    bool video_unread() const;
    // Reads what ffmpeg has said; with wait, waits one slice for more first.
    bool drain_errors(bool wait);
    // Waits for ffmpeg (SIGTERM to its group when it is to stop, SIGKILL a
    // second later). True when it exited with 0; *status_text says how it ended.
    bool wait_for_exit(std::string* status_text, Stop stop);
    // ffmpeg has stopped reading: false with the reason, its last words
    // and its exit status.
    bool gone(const std::string& what, std::string* error);
    // True when the wait ended the writing (ffmpeg gone, an interruption,
    // a failed poll): ffmpeg is then stopped and *error says why.
    bool stopped(Wait wait, const std::string& when, std::string* error);
    // Stops ffmpeg; false with "interrupted " + when.
    bool stopped_by_interruption(const std::string& when, std::string* error);
    std::string failure(const std::string& what) const;

    pid_t pid_ = -1;
    int video_fd_ = -1, audio_fd_ = -1, error_fd_ = -1;
    bool errors_open_ = false;
    bool audio_broken_ = false;
    AudioSource audio_source_;
    std::vector<std::uint8_t> audio_queue_;
    std::size_t audio_sent_ = 0;  // bytes of audio_queue_ already in the pipe
    std::string errors_;          // ffmpeg's standard error, the tail of it
};
