#include "tools/capture/tied_child.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

extern char** environ;

namespace {
bool executable_file(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Between fork and exec only async-signal-safe calls: the parent may have
// threads (the renderer's) holding locks the child would wait on forever.
[[noreturn]] void become_child(const char* path, char* const* argv, const std::vector<std::pair<int, int>>& descriptors,
                               pid_t parent, int report_fd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before the tie was made.
    if (getppid() != parent) _exit(127);
    setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);  // the capture ignores it; the child need not
    bool ready = true;
    for (const auto& [from, to] : descriptors) ready = ready && dup2(from, to) >= 0;
    if (ready) execve(path, argv, environ);
    const int why = errno;
    (void)!write(report_fd, &why, sizeof why);
    _exit(127);
}
}  // namespace

std::string find_on_path(const std::string& name) {
    if (name.find('/') != std::string::npos) return executable_file(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t begin = 0;
    while (begin <= dirs.size()) {
        const std::size_t colon = std::min(dirs.find(':', begin), dirs.size());
        const std::string dir = colon == begin ? "." : dirs.substr(begin, colon - begin);
        std::string candidate = dir + "/" + name;
        if (executable_file(candidate)) return candidate;
        begin = colon + 1;
    }
    return {};
}

pid_t start_tied_child(const std::vector<std::string>& arguments, const std::vector<std::pair<int, int>>& descriptors,
                       int* error_number) {
    const std::string path = find_on_path(arguments.at(0));
    if (path.empty()) {
        *error_number = ENOENT;
        return -1;
    }
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The child says here why exec failed; the pipe closes unread when it did not.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        *error_number = errno;
        return -1;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) become_child(path.c_str(), argv.data(), descriptors, parent, report[1]);
    close(report[1]);
    if (pid < 0) {
        *error_number = errno;
        close(report[0]);
        return -1;
    }
    setpgid(pid, pid);  // also here: the group must exist before any kill
    int why = 0;
    ssize_t got;
    do got = read(report[0], &why, sizeof why);
    while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got <= 0) return pid;
    waitpid(pid, nullptr, 0);
    *error_number = why;
    return -1;
}
