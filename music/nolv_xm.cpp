// The library's C interface (music/include/nolv/xm.h) over the song, the
// loader and XmPlayer.
#include "nolv/xm.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "music/mixer.h"
#include "music/player.h"
#include "music/song_walk.h"
#include "music/xm_loader.h"

using namespace nolv::xm::detail;

struct nolv_xm_song {
    XmSong* song;
};

struct nolv_xm_player {
    nolv_xm_player(const XmSong& s, int rate, PlaybackProfile profile) : player(s, rate, profile) {}

    XmPlayer player;
    SongPass pass;
    int repeat_count = 0;
    int passes_left = 0;  // repeats of the loop still to play
    int ended = NOLV_XM_PLAYING;
    int loop_order = -1;
    int start_order = 0;
    std::int64_t frame = 0;
    std::int64_t pass_frames = 0;  // since the current pass began
    int separation = 100;
    float gain = 1.0f;  // linear
    nolv_xm_row_callback row_callback = nullptr;
    void* row_user = nullptr;
    std::vector<float> scratch = std::vector<float>(std::size_t{2} * 1024);
};

namespace {

constexpr int lowest_rate = 8000;
constexpr int highest_rate = 192000;
// A pass through the song lasts at most this long.
constexpr std::int64_t pass_limit_seconds = 20 * 60;
constexpr int scratch_frames = 1024;

int clamp_rate(int rate) { return std::clamp(rate, lowest_rate, highest_rate); }

PlaybackProfile profile_of(int profile) {
    return profile == NOLV_XM_PROFILE_SHOW ? PlaybackProfile::show : PlaybackProfile::tracker;
}

bool valid_profile(int profile) { return profile == NOLV_XM_PROFILE_TRACKER || profile == NOLV_XM_PROFILE_SHOW; }

// A text into a buffer of size bytes, cut short when longer.
void copy_text(char* destination, std::size_t size, const std::string& text) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(destination, text.data(), n);
    destination[n] = '\0';
}

// A stored text without its padding (trailing spaces and NULs).
std::string stored_text(const char* text, std::size_t bytes) {
    std::string s(text, std::find(text, text + bytes, '\0'));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

int report_load(nolv_xm_load_report* report, int status, const std::string& message, const std::string& warning) {
    if (report) {
        report->status = status;
        copy_text(report->message, sizeof report->message, message);
        copy_text(report->warning, sizeof report->warning, warning);
    }
    return status;
}

int finish_load(XmSong* loaded, int failure, const std::string& error, const std::string& warning, nolv_xm_song** song,
                nolv_xm_load_report* report) {
    if (!loaded) return report_load(report, failure, error, "");
    *song = new nolv_xm_song{loaded};
    return report_load(report, NOLV_XM_OK, "", warning);
}

// Whether playback goes on after a tick step that ends a pass.
bool goes_on(nolv_xm_player& p, TickStep step) {
    if (p.repeat_count < 0) return true;
    if (step == TickStep::repeats) p.loop_order = p.player.order;
    if (step != TickStep::repeats || p.passes_left == 0) return false;
    --p.passes_left;
    p.pass.begin_pass(p.player.order, p.player.row);
    p.pass_frames = 0;
    return true;
}

void end_playback(nolv_xm_player& p, int why) {
    p.player.tick_samples_left = 0;
    p.ended = why;
}

// Starts the next tick; false at the end of the song.
bool next_tick(nolv_xm_player& p, bool announce_rows, std::int64_t frame) {
    bool row_start = p.player.tick == 0;
    // Without end the passes need not be followed (nor their row states kept).
    const TickStep step =
        p.repeat_count < 0 ? (p.player.begin_tick(), TickStep::plays) : p.pass.begin_tick(p.player, &row_start);
    if ((step != TickStep::plays && !goes_on(p, step)) || p.player.tick_samples_left <= 0) {
        end_playback(p, NOLV_XM_ENDED_REPEATS);
        return false;
    }
    if (row_start && announce_rows && p.row_callback) p.row_callback(p.row_user, p.player.order, p.player.row, frame);
    return true;
}

// Up to frames frames on the player's own ±32768 scale; the frames written.
int render_raw(nolv_xm_player& p, float* stereo, int frames, bool announce_rows) {
    int done = 0;
    const std::int64_t pass_limit = pass_limit_seconds * p.player.rate();
    while (done < frames && !p.ended) {
        if (p.repeat_count >= 0 && p.pass_frames >= pass_limit) {
            end_playback(p, NOLV_XM_ENDED_LIMIT);
            break;
        }
        if (p.player.tick_samples_left == 0 && !next_tick(p, announce_rows, p.frame + done)) break;
        int n = std::min(p.player.tick_samples_left, frames - done);
        if (p.repeat_count >= 0) n = static_cast<int>(std::min<std::int64_t>(n, pass_limit - p.pass_frames));
        p.player.render(stereo + static_cast<std::ptrdiff_t>(done) * 2, n);
        p.pass_frames += n;
        done += n;
    }
    p.frame += done;
    return done;
}

// Separation and gain, in place; scale takes the ±32768 scale elsewhere.
void shape(const nolv_xm_player& p, float* stereo, int frames, float scale) {
    const float gain = p.gain * scale;
    if (p.separation == 100) {
        if (gain == 1.0f) return;
        for (int i = 0; i < frames * 2; ++i) stereo[i] *= gain;
        return;
    }
    const float side = p.separation / 100.0f;
    for (int i = 0; i < frames; ++i) {
        const float l = stereo[2 * i], r = stereo[2 * i + 1];
        const float mid = (l + r) * 0.5f, half_difference = (l - r) * 0.5f * side;
        stereo[2 * i] = (mid + half_difference) * gain;
        stereo[2 * i + 1] = (mid - half_difference) * gain;
    }
}

void restart(nolv_xm_player& p) {
    p.player.restart();
    p.player.order = p.start_order;
    p.pass.reset();
    p.passes_left = std::max(p.repeat_count, 0);
    p.ended = NOLV_XM_PLAYING;
    p.loop_order = -1;
    p.frame = 0;
    p.pass_frames = 0;
}

// Plays the sequencer alone (no voices mixed) from the player's start to
// the end of its passes, at most `passes` of them; the frames they last.
std::int64_t walk_frames(nolv_xm_player& p, std::int64_t limit) {
    std::int64_t frames = 0;
    while (frames < limit && next_tick(p, false, frames)) {
        frames += p.player.tick_samples_left;
        p.player.tick_samples_left = 0;
    }
    return std::min(frames, limit);
}

// The same walk in the tracker's own time: a tick lasts 2.5 / bpm seconds
// at every rate. The frames of a render fall short of it by the fractions
// of a frame that whole ticks leave out (less than one a tick).
double walk_seconds(nolv_xm_player& p, std::int64_t limit) {
    std::int64_t frames = 0;
    double seconds = 0.0;
    while (frames < limit && next_tick(p, false, frames)) {
        frames += p.player.tick_samples_left;
        seconds +=
            p.player.bpm > 0 ? 2.5 / p.player.bpm : static_cast<double>(p.player.tick_samples_left) / p.player.rate();
        p.player.tick_samples_left = 0;
    }
    return frames < limit ? seconds : static_cast<double>(limit) / p.player.rate();
}

// The row about to start at a tick boundary, when one is.
bool at_row_start(const XmPlayer& p, int* order, int* row) {
    if (p.tick != 0 || p.tick_samples_left != 0) return false;
    const XmSong& song = p.song();
    *order = p.next_order >= 0 ? p.next_order : p.order;
    *row = p.next_row >= 0 ? p.next_row : p.row;
    const int number = *order >= 0 && *order <= 255 ? song.order_table[*order] : song.pattern_count;
    const int rows = number < song.pattern_count && song.patterns ? song.patterns[number].rows : 0;
    if (*row >= rows) *row = 0;
    return true;
}

// A voice with a sample and a level or a ramp (a twin that has faded out
// keeps its sample but no longer sounds).
bool sounding(const MixVoice& v) {
    return v.sample && (v.left_level != 0 || v.right_level != 0 || v.ramp_frames_left != 0);
}

// The call's result, or NOLV_XM_ERROR_MEMORY when it ran out of memory.
template <typename Call>
auto guarded(Call call) -> decltype(call()) {
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return NOLV_XM_ERROR_MEMORY;
    }
}

}  // namespace

extern "C" {

int nolv_xm_version(void) { return NOLV_XM_VERSION; }

const char* nolv_xm_version_string(void) {
#define NOLV_XM_TEXT(x) #x
#define NOLV_XM_VERSION_TEXT(a, b, c) NOLV_XM_TEXT(a) "." NOLV_XM_TEXT(b) "." NOLV_XM_TEXT(c)
    return NOLV_XM_VERSION_TEXT(NOLV_XM_VERSION_MAJOR, NOLV_XM_VERSION_MINOR, NOLV_XM_VERSION_PATCH);
}

const char* nolv_xm_status_message(int status) {
    switch (status) {
    case NOLV_XM_OK: return "no error";
    case NOLV_XM_ERROR_ARGUMENT: return "invalid argument";
    case NOLV_XM_ERROR_FILE: return "the file cannot be read";
    case NOLV_XM_ERROR_FORMAT: return "not a playable extended module";
    case NOLV_XM_ERROR_MEMORY: return "out of memory";
    case NOLV_XM_ERROR_NOT_REACHED: return "the song never reaches that position";
    default: return "unknown status";
    }
}

int nolv_xm_song_load_file(const char* path, nolv_xm_song** song, nolv_xm_load_report* report) {
    if (song) *song = nullptr;
    if (!path || !song) return report_load(report, NOLV_XM_ERROR_ARGUMENT, "no path or no song handle", "");
    return guarded([&] {
        std::string error, warning;
        bool unreadable = false;
        XmSong* loaded = xm_load_file(path, &error, &warning, &unreadable);
        return finish_load(loaded, unreadable ? NOLV_XM_ERROR_FILE : NOLV_XM_ERROR_FORMAT, error, warning, song,
                           report);
    });
}

int nolv_xm_song_load_memory(const void* data, size_t size, nolv_xm_song** song, nolv_xm_load_report* report) {
    if (song) *song = nullptr;
    if ((!data && size > 0) || !song)
        return report_load(report, NOLV_XM_ERROR_ARGUMENT, "no data or no song handle", "");
    return guarded([&] {
        std::string error, warning;
        XmSong* loaded = xm_load_memory(data, size, &error, &warning);
        return finish_load(loaded, NOLV_XM_ERROR_FORMAT, error, warning, song, report);
    });
}

void nolv_xm_song_free(nolv_xm_song* song) {
    if (!song) return;
    xm_free(song->song);
    delete song;
}

int nolv_xm_song_get_info(const nolv_xm_song* song, nolv_xm_song_info* info) {
    if (!song || !info) return NOLV_XM_ERROR_ARGUMENT;
    const XmSong& s = *song->song;
    copy_text(info->title, sizeof info->title, stored_text(s.title, song_title_bytes));
    info->channels = s.channel_count;
    info->orders = s.song_length;
    info->patterns = s.pattern_count;
    info->restart_order = s.restart_position;
    info->initial_speed = s.default_tempo;
    info->initial_bpm = s.default_bpm;
    info->linear_frequencies = (s.flags & linear_frequencies) != 0;
    info->instruments = s.instrument_count;
    return NOLV_XM_OK;
}

int nolv_xm_song_get_instrument(const nolv_xm_song* song, int instrument, nolv_xm_instrument_info* info) {
    if (!song || !info || instrument < 0 || instrument >= song->song->instrument_count) return NOLV_XM_ERROR_ARGUMENT;
    const XmInstrument& ins = song->song->instruments[instrument];
    copy_text(info->name, sizeof info->name, stored_text(ins.name, instrument_name_bytes));
    info->samples = ins.sample_count;
    return NOLV_XM_OK;
}

int nolv_xm_song_get_sample(const nolv_xm_song* song, int instrument, int sample, nolv_xm_sample_info* info) {
    if (!song || !info || instrument < 0 || instrument >= song->song->instrument_count) return NOLV_XM_ERROR_ARGUMENT;
    const XmInstrument& ins = song->song->instruments[instrument];
    if (sample < 0 || sample >= ins.sample_count) return NOLV_XM_ERROR_ARGUMENT;
    const XmSample& smp = *ins.samples[sample];
    copy_text(info->name, sizeof info->name, stored_text(smp.name, sample_name_bytes));
    info->frames = smp.length;
    info->looped = smp.loop_type != loop_none;
    return NOLV_XM_OK;
}

int64_t nolv_xm_song_play_frames(const nolv_xm_song* song, int rate, int profile) {
    if (!song || !valid_profile(profile)) return NOLV_XM_ERROR_ARGUMENT;
    return guarded([&]() -> std::int64_t {
        nolv_xm_player p(*song->song, clamp_rate(rate), profile_of(profile));
        return walk_frames(p, pass_limit_seconds * p.player.rate());
    });
}

double nolv_xm_song_play_seconds(const nolv_xm_song* song, int rate, int profile) {
    if (!song || !valid_profile(profile)) return NOLV_XM_ERROR_ARGUMENT;
    if (profile == NOLV_XM_PROFILE_SHOW) {
        const std::int64_t frames = nolv_xm_song_play_frames(song, rate, profile);
        return frames < 0 ? static_cast<double>(frames) : static_cast<double>(frames) / clamp_rate(rate);
    }
    return guarded([&]() -> double {
        nolv_xm_player p(*song->song, clamp_rate(rate), profile_of(profile));
        return walk_seconds(p, pass_limit_seconds * p.player.rate());
    });
}

int nolv_xm_player_create(const nolv_xm_song* song, int rate, int profile, nolv_xm_player** player) {
    if (player) *player = nullptr;
    if (!song || !player || !valid_profile(profile)) return NOLV_XM_ERROR_ARGUMENT;
    return guarded([&] {
        *player = new nolv_xm_player(*song->song, clamp_rate(rate), profile_of(profile));
        return NOLV_XM_OK;
    });
}

void nolv_xm_player_free(nolv_xm_player* player) { delete player; }

int nolv_xm_player_get_rate(const nolv_xm_player* player) {
    return player ? player->player.rate() : NOLV_XM_ERROR_ARGUMENT;
}

int nolv_xm_player_set_interpolation(nolv_xm_player* player, int interpolation) {
    static constexpr Interpolation modes[] = {Interpolation::none, Interpolation::linear, Interpolation::cubic,
                                              Interpolation::sinc};
    if (!player || interpolation < 0 || interpolation > 3) return NOLV_XM_ERROR_ARGUMENT;
    return guarded([&] {
        set_interpolation(player->player.mixer, modes[interpolation]);
        return NOLV_XM_OK;
    });
}

int nolv_xm_player_set_repeat(nolv_xm_player* player, int repeat_count) {
    if (!player || repeat_count < -1) return NOLV_XM_ERROR_ARGUMENT;
    // Passes already played count against the new number.
    player->passes_left = std::max(0, player->passes_left + repeat_count - std::max(player->repeat_count, 0));
    player->repeat_count = repeat_count;
    return NOLV_XM_OK;
}

int nolv_xm_player_set_separation(nolv_xm_player* player, int percent) {
    if (!player || percent < 0 || percent > 100) return NOLV_XM_ERROR_ARGUMENT;
    player->separation = percent;
    return NOLV_XM_OK;
}

int nolv_xm_player_set_gain(nolv_xm_player* player, double decibels) {
    if (!player || !(decibels >= -60.0 && decibels <= 24.0)) return NOLV_XM_ERROR_ARGUMENT;
    player->gain = decibels == 0.0 ? 1.0f : static_cast<float>(std::pow(10.0, decibels / 20.0));
    return NOLV_XM_OK;
}

int nolv_xm_player_set_row_callback(nolv_xm_player* player, nolv_xm_row_callback callback, void* user) {
    if (!player) return NOLV_XM_ERROR_ARGUMENT;
    player->row_callback = callback;
    player->row_user = user;
    return NOLV_XM_OK;
}

int nolv_xm_render_float(nolv_xm_player* player, float* stereo, int frames) {
    if (!player || (!stereo && frames > 0) || frames < 0) return NOLV_XM_ERROR_ARGUMENT;
    const int done = render_raw(*player, stereo, frames, true);
    shape(*player, stereo, done, 1.0f / 32768.0f);
    return done;
}

int nolv_xm_render_int16(nolv_xm_player* player, int16_t* stereo, int frames) {
    if (!player || (!stereo && frames > 0) || frames < 0) return NOLV_XM_ERROR_ARGUMENT;
    int done = 0;
    while (done < frames) {
        float* mix = player->scratch.data();
        const int n = render_raw(*player, mix, std::min(frames - done, scratch_frames), true);
        if (n == 0) break;
        shape(*player, mix, n, 1.0f);
        convert_block(stereo + static_cast<std::ptrdiff_t>(done) * 2, mix, n);
        done += n;
    }
    return done;
}

int nolv_xm_player_get_position(const nolv_xm_player* player, nolv_xm_position* position) {
    if (!player || !position) return NOLV_XM_ERROR_ARGUMENT;
    const XmPlayer& p = player->player;
    position->order = p.order;
    position->row = p.row;
    position->pattern = p.order >= 0 && p.order <= 255 ? p.song().order_table[p.order] : 0;
    position->speed = p.speed;
    position->bpm = p.bpm;
    position->playing_channels = 0;
    position->playing_voices = 0;
    for (int i = 0; i < twin_voice_offset; ++i) {
        const bool voice = sounding(p.mixer.voices[i]), twin = sounding(p.mixer.voices[i + twin_voice_offset]);
        position->playing_channels += voice || twin;
        position->playing_voices += voice + twin;
    }
    position->frame = player->frame;
    position->ended = player->ended;
    position->loop_order = player->loop_order;
    return NOLV_XM_OK;
}

int nolv_xm_player_start_at_order(nolv_xm_player* player, int order) {
    if (!player || order < 0 || order >= player->player.song().song_length || order > 255)
        return NOLV_XM_ERROR_ARGUMENT;
    player->start_order = order;
    restart(*player);
    return NOLV_XM_OK;
}

int nolv_xm_player_seek_row(nolv_xm_player* player, int order, int row) {
    if (!player) return NOLV_XM_ERROR_ARGUMENT;
    nolv_xm_player& p = *player;
    restart(p);
    const std::int64_t limit = pass_limit_seconds * p.player.rate();
    const int repeat = p.repeat_count;
    p.repeat_count = 0;  // the target is looked for in the first pass
    int o = 0, r = 0;
    while (p.frame < limit && !(at_row_start(p.player, &o, &r) && o == order && r == row)) {
        if (!next_tick(p, false, p.frame)) break;
        p.frame += p.player.tick_samples_left;
        p.player.skip(p.player.tick_samples_left);
    }
    const bool found = !p.ended && p.frame < limit;
    p.repeat_count = repeat;
    p.pass_frames = p.frame;
    if (found) return NOLV_XM_OK;
    restart(p);
    return NOLV_XM_ERROR_NOT_REACHED;
}

int nolv_xm_player_seek_seconds(nolv_xm_player* player, double seconds) {
    if (!player) return NOLV_XM_ERROR_ARGUMENT;
    nolv_xm_player& p = *player;
    return guarded([&] {
        const double wanted = seconds > 0.0 ? std::floor(seconds * p.player.rate()) : 0.0;
        if (wanted == 0.0) {
            restart(p);
            return NOLV_XM_OK;
        }
        // The song's end: all its passes, or one when it repeats without end.
        const int repeat = p.repeat_count;
        p.repeat_count = std::max(repeat, 0);
        restart(p);
        const std::int64_t end = walk_frames(p, pass_limit_seconds * (p.repeat_count + 1) * p.player.rate());
        p.repeat_count = repeat;
        if (wanted >= static_cast<double>(end) && repeat >= 0) {
            p.frame = end;  // the sequencer already stands at the end
            return NOLV_XM_OK;
        }
        restart(p);
        auto left = static_cast<std::int64_t>(std::min(wanted, static_cast<double>(end)));
        while (left > 0 && !p.ended) {
            const int n = static_cast<int>(std::min<std::int64_t>(left, scratch_frames));
            left -= render_raw(p, p.scratch.data(), n, false);
        }
        return NOLV_XM_OK;
    });
}

}  // extern "C"
