#include "tools/capture/ffmpeg_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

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
}  // namespace

FfmpegProcess::~FfmpegProcess() { abort(); }

bool FfmpegProcess::start(const std::vector<std::string>& arguments, bool audio_pipe,
                          std::string* error) {
    int video[2] = {-1, -1}, audio[2] = {-1, -1}, errors[2] = {-1, -1};
    if (!make_pipe(video) || (audio_pipe && !make_pipe(audio)) || !make_pipe(errors)) {
        for (int fd : {video[0], video[1], audio[0], audio[1], errors[0], errors[1]})
            if (fd >= 0) close(fd);
        if (error) *error = std::string("cannot make pipes for ffmpeg: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, video[0], 0);
    if (audio_pipe) posix_spawn_file_actions_adddup2(&actions, audio[0], audio_descriptor);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    // A process group of its own: Ctrl-C at the terminal reaches only the
    // capture tool, which then ends ffmpeg itself and cleans up.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    for (int fd : {video[0], audio[0], errors[1]})
        if (fd >= 0) close(fd);
    video_fd_ = video[1];
    audio_fd_ = audio[1];
    error_fd_ = errors[0];
    errors_open_ = true;
    if (spawned != 0) {
        pid_ = -1;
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

bool FfmpegProcess::drain_errors(bool wait) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(error_fd_, buffer, sizeof buffer);
        if (n > 0) {
            errors_.append(buffer, std::size_t(n));
            if (errors_.size() > kept_error_bytes)
                errors_.erase(0, errors_.size() - kept_error_bytes);
            continue;
        }
        if (n == 0) {  // ffmpeg closed its standard error
            errors_open_ = false;
            return false;
        }
        if (errno == EINTR) continue;
        if (errno == EAGAIN && wait) {
            pollfd p{error_fd_, POLLIN, 0};
            poll(&p, 1, -1);
            continue;
        }
        return true;
    }
}

bool FfmpegProcess::write(const std::uint8_t* video, std::size_t video_bytes,
                          const std::uint8_t* audio, std::size_t audio_bytes, std::string* error) {
    if (pid_ < 0) return false;
    while (video_bytes > 0 || audio_bytes > 0) {
        pollfd fds[3] = {{errors_open_ ? error_fd_ : -1, POLLIN, 0},
                         {video_bytes > 0 ? video_fd_ : -1, POLLOUT, 0},
                         {audio_bytes > 0 ? audio_fd_ : -1, POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR) continue;
            if (error) *error = std::string("cannot wait on the pipes to ffmpeg: ") + std::strerror(errno);
            return false;
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) drain_errors(false);
        bool alive = !(fds[1].revents & POLLERR) && !(fds[2].revents & POLLERR);
        if (alive && (fds[1].revents & POLLOUT)) alive = write_some(video_fd_, &video, &video_bytes);
        if (alive && (fds[2].revents & POLLOUT)) alive = write_some(audio_fd_, &audio, &audio_bytes);
        if (!alive) {
            close_fd(video_fd_);
            close_fd(audio_fd_);
            if (errors_open_) drain_errors(true);
            std::string status;
            wait_for_exit(&status);
            if (error) *error = failure("ffmpeg stopped reading early (" + status + ")");
            return false;
        }
    }
    return true;
}

bool FfmpegProcess::wait_for_exit(std::string* status_text) {
    int status = 0;
    pid_t got;
    do got = waitpid(pid_, &status, 0);
    while (got < 0 && errno == EINTR);
    pid_ = -1;
    if (got < 0) {
        if (status_text) *status_text = "lost track of ffmpeg";
        return false;
    }
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (status_text)
        *status_text = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                   : "killed by signal " + std::to_string(WTERMSIG(status));
    return clean;
}

bool FfmpegProcess::finish(std::string* error) {
    if (pid_ < 0) return false;
    close_fd(video_fd_);
    close_fd(audio_fd_);
    if (errors_open_) drain_errors(true);
    close_fd(error_fd_);
    std::string status;
    if (wait_for_exit(&status)) return true;
    if (error) *error = failure("ffmpeg failed (" + status + ")");
    return false;
}

void FfmpegProcess::abort() {
    close_fd(video_fd_);
    close_fd(audio_fd_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        std::string ignored;
        wait_for_exit(&ignored);
    }
    close_fd(error_fd_);
}

std::string FfmpegProcess::last_error_line() const {
    std::size_t end = errors_.find_last_not_of("\r\n \t");
    if (end == std::string::npos) return {};
    const std::size_t begin = errors_.find_last_of("\r\n", end);
    return errors_.substr(begin == std::string::npos ? 0 : begin + 1, end - (begin == std::string::npos ? 0 : begin + 1) + 1);
}

std::string FfmpegProcess::failure(const std::string& what) const {
    const std::string line = last_error_line();
    return line.empty() ? what : what + ": " + line;
}
