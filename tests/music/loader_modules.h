#pragma once
// Small modules for the loader tests: built with the XM writer and loaded
// through the memory stream.
#include "music/show_streams.h"
#include "music/xm_loader.h"
#include "tools/xmwriter/xm_writer.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SongDeleter {
    void operator()(XmSong* song) const { xm_free(song); }
};
using SongPtr = std::unique_ptr<XmSong, SongDeleter>;

// Loads bytes through the memory stream; null when the load fails.
inline SongPtr load_bytes(const std::vector<std::uint8_t>& bytes) {
    install_memory_stream(bytes.data(), bytes.size());
    return SongPtr(xm_load("memory"));
}

inline SongPtr load_module(const xmwriter::Module& m) { return load_bytes(xmwriter::write_xm(m)); }

// One pattern of `rows` rows on `channels` channels, played once.
inline xmwriter::Module basic_module(int channels = 2, int rows = 4) {
    xmwriter::Module m;
    m.channel_count = static_cast<std::uint16_t>(channels);
    m.orders = {0};
    m.patterns.push_back(xmwriter::make_pattern(rows, channels));
    return m;
}

// A module with one instrument holding the given samples.
inline xmwriter::Module module_with_samples(std::vector<xmwriter::Sample> samples) {
    xmwriter::Module m = basic_module();
    xmwriter::Instrument ins;
    ins.samples = std::move(samples);
    m.instruments.push_back(ins);
    return m;
}

inline const XmCell& cell_at(const XmSong& song, int pattern, int row, int channel) {
    return song.patterns[pattern].cells[row * song.channel_count + channel];
}
