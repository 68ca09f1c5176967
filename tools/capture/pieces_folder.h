#pragma once
// The folder the pieces of a parallel capture are written to: a new hidden
// folder beside the output (".NAME.nolv-PID-pieces-XXXXXX", see
// cli/temporary_file.h), so that the pieces land on the disk the video goes
// to, removed with everything in it.
#include <string>
#include <vector>

#include "cli/temporary_file.h"

class PiecesFolder {
public:
    PiecesFolder() = default;
    ~PiecesFolder() { remove(); }
    PiecesFolder(const PiecesFolder&) = delete;
    PiecesFolder& operator=(const PiecesFolder&) = delete;

    // False with a reason when the folder cannot be made.
    bool create(const std::string& output, std::string* error);
    const std::string& path() const { return path_; }
    // Removes the files in the folder and the folder; nothing once done.
    void remove();

private:
    std::string path_;
    TemporaryBeside folder_;
};

// What captures of output that were killed left beside it: the hidden
// video file and the pieces folder (with the files a capture puts there;
// a folder holding anything else stays). The names of what was removed.
std::vector<std::string> remove_capture_leftovers(const std::string& output);
