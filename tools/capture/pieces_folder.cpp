#include "tools/capture/pieces_folder.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

bool PiecesFolder::create(const std::string& output, std::string* error) {
    const std::size_t slash = output.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : output.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? output : output.substr(slash + 1);
    std::string pattern = (slash == std::string::npos ? "" : dir) + "." + name + ".pieces-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        if (error) *error = "cannot make a folder for the pieces beside " + output + ": " + std::strerror(errno);
        return false;
    }
    path_ = buffer.data();
    return true;
}

void PiecesFolder::remove() {
    if (path_.empty()) return;
    if (DIR* dir = opendir(path_.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") unlink((path_ + "/" + name).c_str());
        }
        closedir(dir);
    }
    rmdir(path_.c_str());
    path_.clear();
}
