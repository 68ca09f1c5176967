#pragma once
// The video file as the capture tool sees it before and after ffmpeg.
// ffmpeg writes a new hidden file beside the output (cli/temporary_file.h),
// renamed over the output only once the video is complete: a failed or
// interrupted run leaves the output as it found it. An output that is not
// a plain file (a device, a pipe) is written in place.
#include <string>

#include "cli/temporary_file.h"

// False with a reason when path cannot be created or written (a missing
// folder, no permission), or already exists and may not be replaced.
// Leaves no new file behind.
bool check_output_file(const std::string& path, bool replace, std::string* error);

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Checks path and makes the file ffmpeg is to write; false with a
    // reason. Without replace the name is taken now, empty, so that a file
    // made meanwhile is not replaced.
    bool open(const std::string& path, bool replace, std::string* error);
    // The name to hand ffmpeg.
    const std::string& writing_path() const { return writing_; }
    // After ffmpeg succeeded: the video takes the output's name. False with
    // a reason (the video is then discarded) when ffmpeg wrote nothing.
    bool commit(std::string* error);
    // After a failure: removes what this run wrote and says what became of
    // the output (" (FILE not written)", " (FILE left as it was)" or, in
    // place, " (FILE is incomplete)").
    std::string discard();

private:
    std::string output_;   // the name asked for
    std::string target_;   // the file it names (through a symbolic link)
    std::string writing_;  // what ffmpeg writes
    TemporaryBeside temporary_;
    bool in_place_ = false;
    bool existed_ = false;
    bool reserved_ = false;  // output_ is the empty file this run made
    bool open_ = false;
};
