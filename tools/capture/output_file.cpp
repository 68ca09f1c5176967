#include "tools/capture/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/temporary_file.h"

namespace {
std::string already_there(const std::string& path) { return path + " already exists (-y replaces it)"; }

// Creates path, empty, unless it exists: the name is then ours.
bool reserve_output_file(const std::string& path, std::string* error) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        close(fd);
        return true;
    }
    if (error)
        *error = errno == EEXIST ? already_there(path) : "cannot write the video " + path + ": " + std::strerror(errno);
    return false;
}
}  // namespace

bool check_output_file(const std::string& path, bool replace, std::string* error) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        if (error) *error = "cannot write the video " + path + ": it is a folder";
        return false;
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        close(fd);
        unlink(path.c_str());
        return true;
    }
    if (errno == EEXIST && !replace) {
        if (error) *error = already_there(path);
        return false;
    }
    if (errno == EEXIST) {
        const int existing = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (existing >= 0) {
            close(existing);
            return true;
        }
    }
    if (error) *error = "cannot write the video " + path + ": " + std::strerror(errno);
    return false;
}

OutputFile::~OutputFile() { discard(); }

bool OutputFile::open(const std::string& path, bool replace, std::string* error) {
    if (!check_output_file(path, replace, error)) return false;
    output_ = path;
    struct stat info {};
    existed_ = stat(path.c_str(), &info) == 0;
    in_place_ = existed_ && !S_ISREG(info.st_mode);
    if (in_place_) {
        writing_ = target_ = path;
        open_ = true;
        return true;
    }
    if (!replace) {
        if (!reserve_output_file(path, error)) return false;
        reserved_ = true;
    }
    target_ = link_target(path);
    if (!temporary_.create_file(target_)) {
        if (error) *error = "cannot write the video beside " + path + ": " + std::strerror(errno);
        if (reserved_) unlink(path.c_str());
        return false;
    }
    writing_ = temporary_.path();
    open_ = true;
    return true;
}

bool OutputFile::commit(std::string* error) {
    if (!open_) return false;
    if (in_place_) {
        open_ = false;
        return true;
    }
    struct stat info {};
    if (stat(writing_.c_str(), &info) != 0 || info.st_size == 0) {
        if (error) *error = "ffmpeg ended without writing the video";
        return false;
    }
    if (rename(writing_.c_str(), target_.c_str()) != 0) {
        if (error) *error = "cannot name the video " + output_ + ": " + std::strerror(errno);
        return false;
    }
    open_ = false;
    temporary_.release();
    return true;
}

std::string OutputFile::discard() {
    if (!open_) return {};
    open_ = false;
    temporary_.release();
    if (in_place_) return " (" + output_ + " is incomplete)";
    unlink(writing_.c_str());
    if (reserved_) unlink(output_.c_str());
    return " (" + output_ + (existed_ ? " left as it was)" : " not written)");
}
