#include "tools/capture/ffmpeg_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "cli/interruption.h"
#include "tools/capture/tied_child.h"

namespace {
constexpr std::size_t kept_error_bytes = 8192;
constexpr int audio_descriptor = 3;

void close_fd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

// A pipe whose ends are above the descriptors the child gets (0 to 3), so
// that dup2 onto those never meets one of them, and close on exec.
bool make_pipe(int ends[2]) {
    int raw[2];
    if (pipe2(raw, O_CLOEXEC) != 0) return false;
    for (int i = 0; i < 2; ++i) {
        ends[i] = fcntl(raw[i], F_DUPFD_CLOEXEC, 10);
        close(raw[i]);
    }
    return ends[0] >= 0 && ends[1] >= 0;
}

void set_nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

// ffmpeg opens its inputs one after the other and may read a little ahead
// in each; a roomy pipe (seconds of audio) lets the other input run on
// meanwhile. The system's limit applies; a smaller pipe still works.
void enlarge_pipe(int fd) {
    for (int bytes = 1 << 20; bytes >= 1 << 16; bytes >>= 1)
        if (fcntl(fd, F_SETPIPE_SZ, bytes) >= 0) return;
}

// Writes what it can of [*data, *data + *left); false on a broken pipe.
bool write_some(int fd, const std::uint8_t** data, std::size_t* left) {
    const ssize_t n = ::write(fd, *data, *left);
    if (n < 0) return errno == EAGAIN || errno == EINTR;
    *data += n;
    *left -= std::size_t(n);
    return true;
}

// Every wait on ffmpeg is this long at most, so an interruption is seen in time.
constexpr int wait_slice_ms = 20;
// ffmpeg, asked to stop, gets this long before it is killed.
constexpr auto stop_grace = std::chrono::seconds(1);
// ffmpeg that stopped reading gets this long to exit on its own.
constexpr auto exit_grace = std::chrono::seconds(5);
}  // namespace

FfmpegProcess::~FfmpegProcess() { abort(); }

bool FfmpegProcess::start(const std::vector<std::string>& arguments, bool audio_pipe, std::string* error) {
    int video[2] = {-1, -1}, audio[2] = {-1, -1}, errors[2] = {-1, -1};
    if (!make_pipe(video) || (audio_pipe && !make_pipe(audio)) || !make_pipe(errors)) {
        for (int fd : {video[0], video[1], audio[0], audio[1], errors[0], errors[1]})
            if (fd >= 0) close(fd);
        if (error) *error = std::string("cannot make pipes for ffmpeg: ") + std::strerror(errno);
        return false;
    }
    std::vector<std::pair<int, int>> descriptors = {{video[0], 0}, {errors[1], 2}};
    if (audio_pipe) descriptors.emplace_back(audio[0], audio_descriptor);
    int spawned = 0;
    pid_ = start_tied_child(arguments, descriptors, &spawned);
    for (int fd : {video[0], audio[0], errors[1]})
        if (fd >= 0) close(fd);
    video_fd_ = video[1];
    audio_fd_ = audio[1];
    error_fd_ = errors[0];
    errors_open_ = true;
    audio_broken_ = false;
    audio_queue_.clear();
    audio_sent_ = 0;
    if (pid_ < 0) {
        abort();
        if (error)
            *error = spawned == ENOENT
                         ? arguments[0] + " was not found on PATH (install ffmpeg, e.g. apt-get install ffmpeg)"
                         : "cannot start " + arguments[0] + ": " + std::strerror(spawned);
        return false;
    }
    set_nonblocking(video_fd_);
    enlarge_pipe(video_fd_);
    if (audio_fd_ >= 0) {
        set_nonblocking(audio_fd_);
        enlarge_pipe(audio_fd_);
    }
    set_nonblocking(error_fd_);
    return true;
}

void FfmpegProcess::refill_audio() {
    if (audio_fd_ < 0 || audio_sent_ < audio_queue_.size()) return;
    audio_queue_.clear();
    audio_sent_ = 0;
    if (!audio_source_ || !audio_source_(audio_queue_)) close_fd(audio_fd_);
}

bool FfmpegProcess::drain_errors(bool wait) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(error_fd_, buffer, sizeof buffer);
        if (n > 0) {
            errors_.append(buffer, std::size_t(n));
            if (errors_.size() > kept_error_bytes) errors_.erase(0, errors_.size() - kept_error_bytes);
            continue;
        }
        if (n == 0) {  // ffmpeg closed its standard error
            errors_open_ = false;
            return false;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN && wait) {
            pollfd p{error_fd_, POLLIN, 0};
            poll(&p, 1, wait_slice_ms);
            wait = false;
            continue;
        }
        return true;
    }
}

void FfmpegProcess::send_audio() {
    const std::uint8_t* data = audio_queue_.data() + audio_sent_;
    std::size_t left = audio_queue_.size() - audio_sent_;
    const std::size_t before = left;
    if (!write_some(audio_fd_, &data, &left)) audio_broken_ = true;
    audio_sent_ += before - left;
}

bool FfmpegProcess::video_unread() const {
    int unread = 0;
    return video_fd_ >= 0 && ioctl(video_fd_, FIONREAD, &unread) == 0 && unread > 0;
}

FfmpegProcess::Wait FfmpegProcess::pump(const std::uint8_t** video, std::size_t* video_left) {
    if (interrupted()) return Wait::interrupted;
    refill_audio();
    const bool video_due = video != nullptr && *video_left > 0;
    const bool audio_due = audio_fd_ >= 0 && audio_sent_ < audio_queue_.size();
    // POLLERR comes without asking: a pipe whose reader has gone.
    pollfd fds[3] = {{errors_open_ ? error_fd_ : -1, POLLIN, 0},
                     {video_fd_, short(video_due ? POLLOUT : 0), 0},
                     {audio_fd_, short(audio_due ? POLLOUT : 0), 0}};
    if (poll(fds, 3, wait_slice_ms) < 0) return errno == EINTR ? Wait::progress : Wait::failed;
    if (fds[0].revents & (POLLIN | POLLHUP)) drain_errors(false);
    if ((fds[1].revents | fds[2].revents) & POLLERR) return Wait::gone;
    if ((fds[1].revents & POLLOUT) && !write_some(video_fd_, video, video_left)) return Wait::gone;
    if (fds[2].revents & POLLOUT) send_audio();
    return audio_broken_ ? Wait::gone : Wait::progress;
}

bool FfmpegProcess::stopped(Wait wait, const std::string& when, std::string* error) {
    switch (wait) {
    case Wait::progress: return false;
    case Wait::gone: return !gone("ffmpeg stopped reading early", error);
    case Wait::interrupted: return !stopped_by_interruption(when, error);
    case Wait::failed: break;
    }
    if (error) *error = std::string("cannot wait on the pipes to ffmpeg: ") + std::strerror(errno);
    abort();
    return true;
}

bool FfmpegProcess::write_video(const std::uint8_t* video, std::size_t bytes, std::string* error) {
    if (pid_ < 0) return false;
    while (bytes > 0)
        if (stopped(pump(&video, &bytes), "while ffmpeg took a frame", error)) return false;
    return true;
}

bool FfmpegProcess::finish(std::string* error) {
    if (pid_ < 0) return false;
    // Only a pipe ffmpeg has emptied was read to its end: ffmpeg that exits
    // before that (even with 0) stopped early.
    while (audio_fd_ >= 0 || video_unread())
        if (stopped(pump(nullptr, nullptr), "while ffmpeg finished the video", error)) return false;
    close_fd(video_fd_);
    std::string status;
    const bool clean = wait_for_exit(&status, Stop::on_interruption);
    close_fd(error_fd_);
    if (interrupted()) return stopped_by_interruption("while ffmpeg finished the video", error);
    if (clean) return true;
    if (error) *error = failure("ffmpeg failed (" + status + ")");
    return false;
}

bool FfmpegProcess::gone(const std::string& what, std::string* error) {
    close_fd(video_fd_);
    close_fd(audio_fd_);
    std::string status;
    wait_for_exit(&status, Stop::after_grace);
    close_fd(error_fd_);
    if (interrupted()) return stopped_by_interruption("while ffmpeg stopped", error);
    if (error) *error = failure(what + " (" + status + ")");
    return false;
}

bool FfmpegProcess::stopped_by_interruption(const std::string& when, std::string* error) {
    abort();
    if (error) *error = "interrupted " + when;
    return false;
}

bool FfmpegProcess::wait_for_exit(std::string* status_text, Stop stop) {
    using clock = std::chrono::steady_clock;
    const auto begun = clock::now();
    auto kill_at = clock::time_point::max();
    bool stopping = false;
    int status = 0;
    for (;;) {
        const pid_t got = waitpid(pid_, &status, WNOHANG);
        if (got == pid_) break;
        if (got < 0 && errno != EINTR) {
            pid_ = -1;
            if (status_text) *status_text = "lost track of ffmpeg";
            return false;
        }
        const bool stop_now =
            stop == Stop::now || interrupted() || (stop == Stop::after_grace && clock::now() - begun >= exit_grace);
        if (stop_now && !stopping) {
            stopping = true;
            kill(-pid_, SIGTERM);
            kill_at = clock::now() + stop_grace;
        }
        if (clock::now() >= kill_at) kill(-pid_, SIGKILL);
        if (errors_open_)
            drain_errors(true);
        else
            poll(nullptr, 0, wait_slice_ms);
    }
    pid_ = -1;
    if (errors_open_) drain_errors(false);
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (status_text)
        *status_text = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                         : "killed by signal " + std::to_string(WTERMSIG(status));
    return clean;
}

void FfmpegProcess::abort() {
    close_fd(video_fd_);
    close_fd(audio_fd_);
    if (pid_ > 0) {
        std::string ignored;
        wait_for_exit(&ignored, Stop::now);
    }
    close_fd(error_fd_);
}

std::string FfmpegProcess::last_error_line() const {
    std::size_t end = errors_.find_last_not_of("\r\n \t");
    if (end == std::string::npos) return {};
    const std::size_t begin = errors_.find_last_of("\r\n", end);
    return errors_.substr(begin == std::string::npos ? 0 : begin + 1,
                          end - (begin == std::string::npos ? 0 : begin + 1) + 1);
}

std::string FfmpegProcess::failure(const std::string& what) const {
    const std::string line = last_error_line();
    return line.empty() ? what : what + ": " + line;
}
