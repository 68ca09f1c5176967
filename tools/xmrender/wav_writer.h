#pragma once
// Writes 16-bit stereo PCM as a RIFF WAVE file, streaming: the sizes in the
// header are filled in when the file is closed. To standard output (path
// "-"), which cannot be rewound, both sizes stay 0xFFFFFFFF, "as long as
// the stream", which streaming readers (sox, ffmpeg) take.
#include <cstdint>
#include <cstdio>
#include <string>

class WavWriter {
public:
    WavWriter() = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter();

    bool open(const std::string& path, std::int32_t rate);
    // frames stereo frames (2 values each).
    bool write(const std::int16_t* frames, std::int32_t count);
    // Fills in the sizes and closes; false when anything failed to write.
    bool close();
    std::uint64_t frames_written() const { return frames_; }

private:
    std::FILE* file_ = nullptr;
    bool to_stdout_ = false;
    std::uint64_t frames_ = 0;
    bool ok_ = true;
};
