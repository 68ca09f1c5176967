#include "tools/capture/pieces_folder.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace {
constexpr const char* kind = "pieces";

// The names a capture writes into its pieces folder: piece-NNNN.mkv or
// .mp4, the sound track and the list of pieces.
bool capture_piece_name(const std::string& name) {
    if (name == "pieces.txt" || name == "sound.m4a" || name == "sound.mka") return true;
    if (!name.starts_with("piece-") || !(name.ends_with(".mkv") || name.ends_with(".mp4"))) return false;
    const std::string digits = name.substr(6, name.size() - 10);
    if (digits.empty()) return false;
    for (const char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Removes the entries of dir that keep(name) allows.
template <typename Keep>
void remove_entries(const std::string& dir, Keep allowed) {
    DIR* d = opendir(dir.c_str());
    if (d == nullptr) return;
    while (const dirent* entry = readdir(d)) {
        const std::string name = entry->d_name;
        if (name != "." && name != ".." && allowed(name)) unlink((dir + "/" + name).c_str());
    }
    closedir(d);
}
}  // namespace

bool PiecesFolder::create(const std::string& output, std::string* error) {
    if (!folder_.create_folder(output, kind)) {
        if (error) *error = "cannot make a folder for the pieces beside " + output + ": " + std::strerror(errno);
        return false;
    }
    path_ = folder_.path();
    return true;
}

void PiecesFolder::remove() {
    if (path_.empty()) return;
    remove_entries(path_, [](const std::string&) { return true; });
    rmdir(path_.c_str());
    folder_.release();
    path_.clear();
}

std::vector<std::string> remove_capture_leftovers(const std::string& output) {
    // The video is written beside the file a link names, the pieces beside
    // the link.
    std::vector<Leftover> found = leftovers_beside(output, kind);
    const std::string target = link_target(output);
    if (target != output)
        for (const Leftover& file : leftovers_beside(target))
            if (!file.folder) found.push_back(file);
    std::vector<std::string> removed;
    for (const Leftover& leftover : found) {
        if (leftover.folder) remove_entries(leftover.path, capture_piece_name);
        if (remove_leftover(leftover)) removed.push_back(leftover_name(leftover));
    }
    return removed;
}
