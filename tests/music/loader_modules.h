#pragma once
// Small modules for the loader tests: built with the XM writer and loaded
// through the memory stream.
#include "music/xm_loader.h"
#include "tools/xmwriter/xm_writer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace nolv::xm::detail;

struct SongDeleter {
    void operator()(XmSong* song) const { xm_free(song); }
};
using SongPtr = std::unique_ptr<XmSong, SongDeleter>;

// One load: the song (none when the load failed), why it failed and what
// it mended ("" when nothing).
struct Loaded {
    SongPtr song;
    std::string error;
    std::string warning;

    explicit operator bool() const { return song != nullptr; }
    XmSong* operator->() const { return song.get(); }
    XmSong& operator*() const { return *song; }
};

// Loads bytes through the memory stream.
inline Loaded load_bytes(const std::vector<std::uint8_t>& bytes) {
    Loaded loaded;
    loaded.song.reset(xm_load_memory(bytes.data(), bytes.size(), &loaded.error, &loaded.warning));
    return loaded;
}

inline Loaded load_module(const xmwriter::Module& m) { return load_bytes(xmwriter::write_xm(m)); }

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

// Three channels, orders naming a pattern the file lacks, packed and
// unpacked patterns, key off, 8- and 16-bit samples, an envelope and an
// instrument without samples: a little of everything the loader reads.
inline xmwriter::Module small_complete_module() {
    xmwriter::Module m = basic_module(3, 4);
    m.orders = {0, 1, 2};
    m.patterns.push_back(xmwriter::make_pattern(2, 3));
    m.patterns[0].at(0, 0) = {49, 1, 0x40, 0x0F, 0x03};
    m.patterns[0].at(3, 2) = {97, 0, 0, 0, 0};
    m.patterns[1].packing = xmwriter::Packing::unpacked;
    m.patterns[1].at(1, 1) = {30, 2, 0, 0, 0};
    xmwriter::Instrument a;
    xmwriter::Sample s8;
    s8.pcm = {1, 50, -50, 100};
    s8.loop = xmwriter::LoopType::forward;
    s8.loop_length = 4;
    xmwriter::Sample s16;
    s16.sixteen_bit = true;
    s16.pcm = {1000, -1000, 30000};
    a.samples = {s8, s16};
    a.volume_envelope.points = {{0, 64}, {4, 0}};
    a.volume_envelope.flags = xmwriter::envelope_on;
    m.instruments = {a, xmwriter::Instrument{}, a};
    return m;
}

inline const XmCell& cell_at(const XmSong& song, int pattern, int row, int channel) {
    return song.patterns[pattern].cells[row * song.channel_count + channel];
}
