#pragma once
// The folder the pieces of a parallel capture are written to: a new hidden
// folder beside the output (".NAME.pieces-XXXXXX"), so that the pieces
// land on the disk the video goes to, removed with everything in it.
#include <string>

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
};
