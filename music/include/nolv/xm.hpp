// nolv-xm for C++17: a thin header over the C interface (nolv/xm.h), whose
// comments say what each call does, who owns what and every limit.
//
//     std::string error;
//     std::optional<nolv::xm::Song> song = nolv::xm::Song::load_file("tune.xm", &error);
//     if (!song) { /* error says why */ }
//     nolv::xm::Player player(*song, 44100);
//     std::int16_t frames[2 * 1024];
//     while (int n = player.render(frames, 1024)) { /* n stereo frames */ }
//
// Song and Player are move-only owners of their handles. A Player reads its
// Song, which must outlive it (a move keeps the song where it is).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nolv/xm.h"

namespace nolv::xm {

enum class Profile { tracker = NOLV_XM_PROFILE_TRACKER, show = NOLV_XM_PROFILE_SHOW };

enum class Interpolation {
    none = NOLV_XM_INTERPOLATION_NONE,
    linear = NOLV_XM_INTERPOLATION_LINEAR,
    cubic = NOLV_XM_INTERPOLATION_CUBIC,
    sinc = NOLV_XM_INTERPOLATION_SINC,
};

struct SampleInfo {
    std::string name;
    std::uint32_t frames = 0;
    bool looped = false;
};

struct InstrumentInfo {
    std::string name;
    std::vector<SampleInfo> samples;
};

struct SongInfo {
    std::string title;
    int channels = 0;
    int orders = 0;  // order positions that are played
    int patterns = 0;
    int restart_order = 0;
    int initial_speed = 0;  // ticks per row
    int initial_bpm = 0;
    bool linear_frequencies = false;
    std::vector<InstrumentInfo> instruments;
};

using Position = nolv_xm_position;

class Song {
public:
    // None when the module cannot be loaded; *error (when given) says why,
    // *warning what a loaded song had mended ("" if nothing).
    static std::optional<Song> load_file(const std::string& path, std::string* error = nullptr,
                                         std::string* warning = nullptr) {
        nolv_xm_song* song = nullptr;
        nolv_xm_load_report report;
        nolv_xm_song_load_file(path.c_str(), &song, &report);
        return adopt(song, report, error, warning);
    }
    static std::optional<Song> load_memory(const void* data, std::size_t size, std::string* error = nullptr,
                                           std::string* warning = nullptr) {
        nolv_xm_song* song = nullptr;
        nolv_xm_load_report report;
        nolv_xm_song_load_memory(data, size, &song, &report);
        return adopt(song, report, error, warning);
    }

    Song(Song&& other) noexcept : song_(std::exchange(other.song_, nullptr)) {}
    Song& operator=(Song&& other) noexcept {
        std::swap(song_, other.song_);
        return *this;
    }
    ~Song() { nolv_xm_song_free(song_); }

    SongInfo info() const {
        nolv_xm_song_info s;
        nolv_xm_song_get_info(song_, &s);
        SongInfo info{s.title,
                      s.channels,
                      s.orders,
                      s.patterns,
                      s.restart_order,
                      s.initial_speed,
                      s.initial_bpm,
                      s.linear_frequencies != 0,
                      {}};
        for (int i = 0; i < s.instruments; ++i) {
            nolv_xm_instrument_info ins;
            nolv_xm_song_get_instrument(song_, i, &ins);
            InstrumentInfo& out = info.instruments.emplace_back();
            out.name = ins.name;
            for (int j = 0; j < ins.samples; ++j) {
                nolv_xm_sample_info smp;
                nolv_xm_song_get_sample(song_, i, j, &smp);
                out.samples.push_back({smp.name, smp.frames, smp.looped != 0});
            }
        }
        return info;
    }
    // One pass through the song (nolv_xm_song_play_frames, _seconds).
    std::int64_t play_length(int rate = 44100, Profile profile = Profile::tracker) const {
        return nolv_xm_song_play_frames(song_, rate, static_cast<int>(profile));
    }
    double play_seconds(int rate = 44100, Profile profile = Profile::tracker) const {
        return nolv_xm_song_play_seconds(song_, rate, static_cast<int>(profile));
    }

    const nolv_xm_song* handle() const { return song_; }

private:
    explicit Song(nolv_xm_song* song) : song_(song) {}
    static std::optional<Song> adopt(nolv_xm_song* song, const nolv_xm_load_report& report, std::string* error,
                                     std::string* warning) {
        if (error) *error = report.message;
        if (warning) *warning = report.warning;
        if (!song) return std::nullopt;
        return Song(song);
    }

    nolv_xm_song* song_;
};

class Player {
public:
    using RowCallback = std::function<void(int order, int row, std::int64_t frame)>;

    // Plays song from its start at rate (nolv_xm_player_create). Throws
    // std::bad_alloc when out of memory.
    explicit Player(const Song& song, int rate = 44100, Profile profile = Profile::tracker) {
        if (nolv_xm_player_create(song.handle(), rate, static_cast<int>(profile), &player_) != NOLV_XM_OK)
            throw std::bad_alloc();
    }
    Player(Player&& other) noexcept
        : player_(std::exchange(other.player_, nullptr)), on_row_(std::move(other.on_row_)) {}
    Player& operator=(Player&& other) noexcept {
        std::swap(player_, other.player_);
        std::swap(on_row_, other.on_row_);
        return *this;
    }
    ~Player() { nolv_xm_player_free(player_); }

    // The options; false when a value is out of its range (nolv/xm.h).
    bool set_interpolation(Interpolation mode) {
        return nolv_xm_player_set_interpolation(player_, static_cast<int>(mode)) == NOLV_XM_OK;
    }
    bool set_repeat(int count) { return nolv_xm_player_set_repeat(player_, count) == NOLV_XM_OK; }
    bool set_separation(int percent) { return nolv_xm_player_set_separation(player_, percent) == NOLV_XM_OK; }
    bool set_gain(double decibels) { return nolv_xm_player_set_gain(player_, decibels) == NOLV_XM_OK; }
    // Starts afresh at an order position (nolv_xm_player_start_at_order).
    bool start_at_order(int order) { return nolv_xm_player_start_at_order(player_, order) == NOLV_XM_OK; }
    // Called at every row start while rendering; an empty function removes it.
    void on_row_start(RowCallback callback) {
        on_row_ = callback ? std::make_unique<RowCallback>(std::move(callback)) : nullptr;
        nolv_xm_player_set_row_callback(player_, on_row_ ? &Player::row_started : nullptr, on_row_.get());
    }

    // The next frames, interleaved stereo: floats in [-1, 1] or 16-bit.
    // Returns the frames written (fewer at the song's end, then 0).
    int render(float* stereo, int frames) { return nolv_xm_render_float(player_, stereo, frames); }
    int render(std::int16_t* stereo, int frames) { return nolv_xm_render_int16(player_, stereo, frames); }

    int rate() const { return nolv_xm_player_get_rate(player_); }
    Position position() const {
        Position p{};
        nolv_xm_player_get_position(player_, &p);
        return p;
    }
    // Frames rendered since the start or the last seek's target.
    std::int64_t frame() const { return position().frame; }

    // False, with playback at the start, when the song never reaches it.
    bool seek(int order, int row) { return nolv_xm_player_seek_row(player_, order, row) == NOLV_XM_OK; }
    void seek_seconds(double seconds) { nolv_xm_player_seek_seconds(player_, seconds); }

    nolv_xm_player* handle() { return player_; }

private:
    static void row_started(void* user, int order, int row, std::int64_t frame) {
        (*static_cast<RowCallback*>(user))(order, row, frame);
    }

    nolv_xm_player* player_ = nullptr;
    std::unique_ptr<RowCallback> on_row_;
};

}  // namespace nolv::xm
