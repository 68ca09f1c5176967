#include "tools/capture/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::string already_there(const std::string& path) {
    return path + " already exists (-y replaces it)";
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

bool reserve_output_file(const std::string& path, std::string* error) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        close(fd);
        return true;
    }
    if (error)
        *error = errno == EEXIST ? already_there(path)
                                 : "cannot write the video " + path + ": " + std::strerror(errno);
    return false;
}

std::string discard_output_file(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return {};
    if (S_ISREG(info.st_mode) && unlink(path.c_str()) == 0) return " (" + path + " removed)";
    return " (" + path + " is incomplete)";
}
