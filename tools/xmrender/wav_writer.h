#pragma once
// Writes 16-bit stereo PCM as a RIFF WAVE file, streaming: the sizes in the
// header are filled in when the file is closed. The file is written under a
// temporary name beside the output and renamed when complete: a failed run
// leaves no partial file and the output as it was. Through a symbolic link
// the file it names is written beside and replaced, the link kept. A render that may pass
// the 4 GiB a RIFF size holds keeps room in the header (a JUNK chunk, as
// ffmpeg does) and becomes RF64 (EBU Tech 3306) only when it does. To
// standard output (path "-") and to any other output that cannot be rewound
// (a pipe, a FIFO, a character device such as /dev/null or a terminal),
// both sizes stay 0xFFFFFFFF, "as long as the stream", which streaming
// readers (sox, ffmpeg) take; such outputs are written in place.
#include <cstdint>
#include <cstdio>
#include <string>

#include "cli/temporary_file.h"

class WavWriter {
public:
    // riff_limit: the largest size a RIFF header field holds (smaller only
    // in tests).
    explicit WavWriter(std::uint64_t riff_limit = 0xFFFFFFFF) : riff_limit_(riff_limit) {}
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    // Discards a file that was not closed.
    ~WavWriter();

    // Without replace, close fails (EEXIST) rather than replace a file
    // that appeared under the output's name meanwhile.
    void set_replace(bool replace) { replace_ = replace; }
    // most_frames: the longest the file can become.
    bool open(const std::string& path, std::int32_t rate, std::uint64_t most_frames = 0);
    // frames stereo frames (2 values each).
    bool write(const std::int16_t* frames, std::int32_t count);
    // Fills in the sizes, closes and names the file; false when anything
    // failed to write (the partial file is then removed).
    bool close();
    // Removes what was written so far.
    void discard();
    // Why the last open, write or close failed.
    std::string error() const;
    std::uint64_t frames_written() const { return frames_; }
    bool rf64() const { return rf64_; }

private:
    bool fail(int error_number);
    bool fill_sizes();

    std::uint64_t riff_limit_;
    std::FILE* file_ = nullptr;
    std::string path_, writing_;  // the output and the file being written
    TemporaryBeside temporary_;
    bool to_stdout_ = false;
    bool streaming_ = false;  // the sizes stay open: the output cannot be rewound
    bool ds64_room_ = false;  // the header keeps room for an RF64 ds64 chunk
    bool rf64_ = false;
    std::uint64_t frames_ = 0;
    bool ok_ = true;
    bool replace_ = true;
    int errno_ = 0;
};
