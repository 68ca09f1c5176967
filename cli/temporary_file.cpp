#include "cli/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <climits>
#include <cerrno>
#include <cstdlib>

namespace {
constexpr const char* marker = ".nolv-";
constexpr std::size_t random_letters = 6;  // what mkstemp and mkdtemp fill in

mode_t new_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string folder_of(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
}

std::string name_of(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? target : target.substr(slash + 1);
}

// ".NAME.nolv-PID-" beside target.
std::string prefix_for(const std::string& target) {
    return folder_of(target) + "." + name_of(target) + marker + std::to_string(getpid()) + "-";
}

// The lock is what tells a later run that this one still writes here: a
// file system that cannot lock (some network and FUSE mounts) would let it
// take a running output for a leftover and remove it. Such a failure is
// told as ENOLCK ("No locks available"), whatever the file system said.
bool lock(int fd) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    errno = ENOLCK;
    return false;
}

// Closes fd and removes what was made at path, keeping errno.
bool undo(int fd, const std::string& path, bool folder) {
    const int why = errno;
    close(fd);
    if (folder)
        rmdir(path.c_str());
    else
        unlink(path.c_str());
    errno = why;
    return false;
}

// The process that made an entry whose name follows ".NAME.nolv-": its
// pid, with *rest the part after "PID-"; 0 when the name does not fit.
pid_t maker_of(const std::string& tail, std::string* rest) {
    std::size_t digits = 0;
    while (digits < tail.size() && digits < 10 && std::isdigit(static_cast<unsigned char>(tail[digits]))) ++digits;
    if (digits == 0 || digits >= tail.size() || tail[digits] != '-') return 0;
    *rest = tail.substr(digits + 1);
    const long pid = std::strtol(tail.substr(0, digits).c_str(), nullptr, 10);
    return pid > 0 && pid <= INT32_MAX ? pid_t(pid) : 0;
}

bool random_part(const std::string& text) {
    if (text.size() != random_letters) return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// True when the name after "PID-" is that of a file, or of a folder of kind.
bool fits(const std::string& rest, bool folder, const std::string& kind) {
    if (!folder) return random_part(rest);
    return !kind.empty() && rest.starts_with(kind + "-") && random_part(rest.substr(kind.size() + 1));
}

bool process_runs(pid_t pid) { return pid == getpid() || kill(pid, 0) == 0 || errno == EPERM; }

// Nobody holds the entry's lock: no process of a run (a worker, a child)
// still has it open.
bool unlocked(const std::string& path, bool folder) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool free = lock(fd);
    close(fd);
    return free;
}
}  // namespace

bool TemporaryBeside::create_file(const std::string& target) {
    release();
    std::string name = prefix_for(target) + std::string(random_letters, 'X');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool existing = stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    fchmod(fd, existing ? info.st_mode & 07777 : new_file_mode());
    if (!lock(fd)) return undo(fd, name, false);
    path_ = name;
    fd_ = fd;
    return true;
}

bool TemporaryBeside::create_folder(const std::string& target, const std::string& kind) {
    release();
    std::string name = prefix_for(target) + kind + "-" + std::string(random_letters, 'X');
    if (mkdtemp(name.data()) == nullptr) return false;
    const int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int why = errno;
        rmdir(name.c_str());
        errno = why;
        return false;
    }
    if (!lock(fd)) return undo(fd, name, true);
    path_ = name;
    fd_ = fd;
    return true;
}

int TemporaryBeside::take_descriptor() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void TemporaryBeside::release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

std::vector<Leftover> leftovers_beside(const std::string& target, const std::string& kind) {
    std::vector<Leftover> found;
    const std::string folder = folder_of(target);
    const std::string start = "." + name_of(target) + marker;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return found;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        std::string rest;
        if (!name.starts_with(start)) continue;
        const pid_t maker = maker_of(name.substr(start.size()), &rest);
        struct stat info {};
        const std::string path = folder + name;
        if (maker == 0 || lstat(path.c_str(), &info) != 0 || info.st_uid != geteuid()) continue;
        const bool is_folder = S_ISDIR(info.st_mode);
        if ((!is_folder && !S_ISREG(info.st_mode)) || !fits(rest, is_folder, kind)) continue;
        if (process_runs(maker) || !unlocked(path, is_folder)) continue;
        found.push_back({path, is_folder});
    }
    closedir(dir);
    return found;
}

bool remove_leftover(const Leftover& leftover) {
    return (leftover.folder ? rmdir(leftover.path.c_str()) : unlink(leftover.path.c_str())) == 0;
}

std::string leftover_name(const Leftover& leftover) { return name_of(leftover.path); }

std::string link_target(const std::string& path) {
    struct stat info {};
    char buffer[PATH_MAX];
    if (lstat(path.c_str(), &info) != 0) return path;
    return realpath(path.c_str(), buffer) != nullptr ? std::string(buffer) : path;
}

int name_output(const std::string& from, const std::string& to, bool replace) {
    if (replace) return std::rename(from.c_str(), to.c_str());
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // A file system (or a C library) without RENAME_NOREPLACE: a new link
    // fails the same way.
    if (link(from.c_str(), to.c_str()) != 0) return -1;
    unlink(from.c_str());
    return 0;
}

std::vector<std::string> remove_leftover_files(const std::string& target) {
    std::vector<std::string> removed;
    for (const Leftover& leftover : leftovers_beside(target))
        if (!leftover.folder && remove_leftover(leftover)) removed.push_back(leftover_name(leftover));
    return removed;
}
