// The public face of the player (music/include/nolv/xm.h) over the song,
// the loader and XmPlayer.
#include "nolv/xm.h"

#include <algorithm>
#include <cmath>

#include "music/player.h"
#include "music/song_walk.h"
#include "music/xm_loader.h"

namespace nolv::xm {

using namespace detail;

namespace {

constexpr int lowest_rate = 8000;
constexpr int highest_rate = 192000;
// A walk through the song lasts at most this long (a song that loops
// through pattern loops alone would never come round an order position).
constexpr int walk_limit_seconds = 20 * 60;

// A stored text without its padding (trailing spaces and NULs).
std::string stored_text(const char* text, std::size_t bytes) {
    std::string s(text, std::find(text, text + bytes, '\0'));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

int pattern_rows(const XmSong& song, int order) {
    if (order < 0 || order > 255) return 0;
    const int number = song.order_table[order];
    return number < song.pattern_count && song.patterns ? song.patterns[number].rows : 0;
}

// The row the player's next tick starts, when it is about to start one.
bool at_row_start(const XmPlayer& p, int* order, int* row) {
    if (p.tick != 0 || p.tick_samples_left != 0) return false;
    *order = p.next_order >= 0 ? p.next_order : p.order;
    *row = p.next_row >= 0 ? p.next_row : p.row;
    if (*row >= pattern_rows(p.song(), *order)) *row = 0;
    return true;
}

PlaybackProfile profile_of(Profile profile) {
    return profile == Profile::show ? PlaybackProfile::show : PlaybackProfile::tracker;
}

// Plays a player on from its start, unheard, one tick at a time, until
// `stop` says so at a row start (before that row's first tick, with the row
// about to start) or the song has been played through once, as xmrender
// tells it (music/song_walk.h); at most the time limit. Returns the frames
// played before that point; *stopped tells whether `stop` ended it, and
// then the player stands there. Without mix only the sequencer runs: the
// timing, not the voices.
template <typename Stop>
std::int64_t walk_song(XmPlayer& player, bool mix, Stop stop, bool* stopped) {
    player.restart();
    OrderHistory history;
    LoopStates loop_states;
    const std::int64_t limit = std::int64_t{walk_limit_seconds} * player.rate();
    std::int64_t frames = 0;
    *stopped = false;
    for (bool first = true; frames < limit;) {
        int order = 0, row = 0;
        const bool row_start = at_row_start(player, &order, &row);
        if (row_start && stop(order, row)) {
            *stopped = true;
            return frames;
        }
        // A row start enters an order position when the sequencer planned
        // one: the pattern's end, a position jump or a pattern break.
        const bool entering = row_start && (first || player.next_order >= 0);
        const std::int32_t left = player.tick_samples_left;
        if (mix) {
            player.skip_tick();
        } else {
            player.step_tick();
        }
        if (row_start) {
            if (entering) loop_states.clear();
            if (loop_states.repeats(player) || history.enter(player.order, entering)) return frames;
            first = false;
        }
        frames += left > 0 ? left : player.samples_per_tick;
    }
    return limit;
}

}  // namespace

Song::Song(XmSong* song) : song_(song) {}
Song::~Song() { xm_free(song_); }

std::unique_ptr<Song> Song::load_file(const std::string& path, std::string* error) {
    XmSong* song = xm_load_file(path.c_str(), error);
    return song ? std::unique_ptr<Song>(new Song(song)) : nullptr;
}

std::unique_ptr<Song> Song::load_memory(const void* data, std::size_t size, std::string* error) {
    XmSong* song = xm_load_memory(data, size, error);
    return song ? std::unique_ptr<Song>(new Song(song)) : nullptr;
}

SongInfo Song::info() const {
    const XmSong& s = *song_;
    SongInfo info;
    info.title = stored_text(s.title, song_title_bytes);
    info.channels = s.channel_count;
    info.orders = s.song_length;
    info.patterns = s.pattern_count;
    info.restart_order = s.restart_position;
    info.initial_speed = s.default_tempo;
    info.initial_bpm = s.default_bpm;
    info.linear_frequencies = (s.flags & linear_frequencies) != 0;
    for (int i = 0; i < s.instrument_count; ++i) {
        const XmInstrument& ins = s.instruments[i];
        InstrumentInfo& out = info.instruments.emplace_back();
        out.name = stored_text(ins.name, instrument_name_bytes);
        for (int j = 0; j < ins.sample_count; ++j) {
            const XmSample& smp = *ins.samples[j];
            out.samples.push_back({stored_text(smp.name, sample_name_bytes), smp.length, smp.loop_type != loop_none});
        }
    }
    return info;
}

std::int64_t Song::play_length(int rate, Profile profile) const {
    XmPlayer player(*song_, std::clamp(rate, lowest_rate, highest_rate), profile_of(profile));
    bool stopped = false;
    return walk_song(
        player, false, [](int, int) { return false; }, &stopped);
}

Player::Player(const Song& song, int rate, Profile profile)
    : player_(
          std::make_unique<XmPlayer>(*song.song_, std::clamp(rate, lowest_rate, highest_rate), profile_of(profile))) {}

Player::~Player() = default;

void Player::render(float* stereo, int frames) {
    if (frames <= 0) return;
    player_->render(stereo, frames);
    frame_ += frames;
}

void Player::render(std::int16_t* stereo, int frames) {
    if (frames <= 0) return;
    player_->render(stereo, frames);
    frame_ += frames;
}

int Player::rate() const { return player_->rate(); }

Position Player::position() const { return {player_->order, player_->row}; }

bool Player::seek(int order, int row) {
    bool found = false;
    frame_ = walk_song(
        *player_, true, [&](int o, int r) { return o == order && r == row; }, &found);
    if (found) return true;
    player_->restart();
    frame_ = 0;
    return false;
}

void Player::seek_seconds(double seconds) {
    player_->restart();
    // A NaN, like a time before the start, seeks to the start.
    const double frames = std::floor((seconds > 0.0 ? seconds : 0.0) * player_->rate());
    frame_ = static_cast<std::int64_t>(std::min(frames, 9.0e15));
    player_->skip(frame_);
}

}  // namespace nolv::xm
