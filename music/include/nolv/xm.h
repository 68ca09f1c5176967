// nolv-xm: a player for FastTracker 2 extended modules (.xm).
//
//     std::string error;
//     std::unique_ptr<nolv::xm::Song> song = nolv::xm::Song::load_file("tune.xm", &error);
//     if (!song) { /* error says why */ }
//     nolv::xm::Player player(*song, 44100);
//     std::int16_t frames[2 * 1024];
//     player.render(frames, 1024);  // 1024 stereo frames, left then right
//
// A Song is what the file holds and never changes while it plays; any
// number of Players may play songs (the same one too) side by side, each on
// its own thread if need be. Playback loops without end, as trackers do.
// Ticks fall at exact frames, so the samples do not depend on how the
// frames are asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nolv::xm {

namespace detail {
struct XmSong;
class XmPlayer;
}  // namespace detail

// How the effects are played: as FastTracker 2 plays a module (tracker, the
// default), or as the Nolvemarisca show plays its own song (show).
enum class Profile { tracker, show };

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

class Song {
public:
    // None when the module cannot be loaded; *error (when given) says why.
    // load_file's reason begins with the path ("PATH: REASON"); it reads
    // only a regular file of at most 256 MiB: a folder, a device, a pipe or
    // a larger file is refused unread.
    static std::unique_ptr<Song> load_file(const std::string& path, std::string* error = nullptr);
    static std::unique_ptr<Song> load_memory(const void* data, std::size_t size, std::string* error = nullptr);
    ~Song();
    Song(const Song&) = delete;
    Song& operator=(const Song&) = delete;

    SongInfo info() const;
    // Frames of one pass through the song at rate: from the start until it
    // comes back to an order position it has played or its pattern loops
    // can never end (at most 20 minutes).
    std::int64_t play_length(int rate = 44100, Profile profile = Profile::tracker) const;

private:
    explicit Song(detail::XmSong* song);
    detail::XmSong* song_;
    friend class Player;
};

struct Position {
    int order = 0;  // position in the order table
    int row = 0;
};

class Player {
public:
    // Plays song from its start at rate frames a second (8000..192000; other
    // rates are brought into that range). The song must outlive the player.
    // At 44100 Hz, play_length() frames of it are what xmrender writes.
    explicit Player(const Song& song, int rate = 44100, Profile profile = Profile::tracker);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The next frames, interleaved stereo: floats on the 16-bit scale
    // (±32768 is full scale, not clipped), or clipped 16-bit samples.
    void render(float* stereo, int frames);
    void render(std::int16_t* stereo, int frames);

    int rate() const;
    // Frames rendered since the start or the last seek's target.
    std::int64_t frame() const { return frame_; }
    // The row playing now: the one the last rendered frame belongs to.
    Position position() const;

    // Plays from the start of row `row` of order position `order`, as if the
    // song had played up to there (every effect memory as it would be).
    // False, with playback at the start, when the song never reaches it.
    bool seek(int order, int row);
    // Plays from `seconds` into the song (negative: 0).
    void seek_seconds(double seconds);

private:
    std::unique_ptr<detail::XmPlayer> player_;
    std::int64_t frame_ = 0;
};

}  // namespace nolv::xm
