#pragma once
// What a tool writes beside its output until the output is complete: a
// hidden file or folder in the output's folder, renamed over the output
// (or removed) at the end, so that a failed or interrupted run never leaves
// a half-written file under the name asked for, nor touches a file it did
// not write. The names say whose they are:
//
//   .NAME.nolv-PID-XXXXXX         a file: the output being written
//   .NAME.nolv-PID-KIND-XXXXXX    a folder (KIND "pieces": a parallel capture's)
//
// PID is the process that made it, which holds a lock (flock) on it for as
// long as it is open, its children with it. A run that is killed (SIGKILL,
// a crash, a power cut) leaves its file or folder behind; the next run of
// the same output finds it by name and removes it when it is this user's,
// its process is gone and nobody holds its lock (leftovers_beside).
#include <string>
#include <vector>

class TemporaryBeside {
public:
    TemporaryBeside() = default;
    // Lets go of the lock; the file or folder stays (see remove_leftover).
    ~TemporaryBeside() { release(); }
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;

    // Makes an empty file beside target with the mode target has, or a new
    // file's mode (0666 less the umask), and locks it. False with errno set,
    // and nothing left behind; ENOLCK when the file system cannot lock (the
    // lock is what keeps a later run from removing it while it is written).
    bool create_file(const std::string& target);
    // Makes a folder (mode 0700) of kind beside target and locks it; fails
    // as create_file does.
    bool create_folder(const std::string& target, const std::string& kind);
    // The file or folder made; "" before.
    const std::string& path() const { return path_; }
    // The locked descriptor: the file open for writing, or the folder.
    // Whoever takes it over (fdopen) closes it and with that ends the lock.
    int take_descriptor();
    // Closes the descriptor and so ends the lock (children holding it keep it).
    void release();

private:
    std::string path_;
    int fd_ = -1;
};

// A file or folder a run that ended without cleaning up left beside target.
struct Leftover {
    std::string path;
    bool folder = false;
};

// What runs that are gone left beside target: names of the pattern above
// for target's name, files of the file pattern and folders of kind, owned
// by this user, made by a process that no longer runs and locked by none.
std::vector<Leftover> leftovers_beside(const std::string& target, const std::string& kind = "");

// Removes a leftover file; a folder only after the caller has emptied it
// (a folder still holding anything stays). True when it is gone.
bool remove_leftover(const Leftover& leftover);

// A leftover's name without its folder, for a progress line.
std::string leftover_name(const Leftover& leftover);

// The file an output named path is: path itself (made absolute when it
// exists), or the file a symbolic link at path names. A tool writes beside
// that file and renames over it, so that the link stays a link.
std::string link_target(const std::string& path);

// Gives the finished file from its output's name to: rename, or without
// replace one that fails with EEXIST when to exists meanwhile. 0, or -1
// with errno.
int name_output(const std::string& from, const std::string& to, bool replace);

// Removes the leftover files (not folders) beside target; their names.
std::vector<std::string> remove_leftover_files(const std::string& target);
