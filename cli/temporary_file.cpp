#include "cli/temporary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {
mode_t new_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}
}  // namespace

std::string create_temporary_beside(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
    std::string name = target.substr(0, name_at) + "." + target.substr(name_at) + ".XXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) return {};
    struct stat info {};
    const bool existing = stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    fchmod(fd, existing ? info.st_mode & 07777 : new_file_mode());
    close(fd);
    return name;
}
