#pragma once
// Live playback of one song on a wave-output device: the song is rendered
// in 20 ms blocks into a ring of about two seconds that the device plays in
// a loop; a feeder thread re-renders each block as soon as the device has
// played it. Seeks are asked for by the main thread and carried out by the
// feeder thread, which owns the player while it runs.
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace nolv::xm::detail {

class WaveOutDevice;
class XmPlayer;
struct XmSong;

// The song position at the moment a block finished rendering. Read by the
// main thread while the feeder thread rewrites it: each field is one byte,
// read and written whole.
struct BlockInfo {
    std::atomic<std::uint8_t> order{0};
    std::atomic<std::uint8_t> row{0};
};

class LivePlayback {
public:
    LivePlayback();
    ~LivePlayback();
    LivePlayback(const LivePlayback&) = delete;
    LivePlayback& operator=(const LivePlayback&) = delete;

    // Opens device for rate frames a second (closing any earlier one). False
    // when there is no device, the rate is not positive or it refuses.
    bool open(WaveOutDevice* device, std::int32_t rate);
    void close();
    bool is_open() const { return device_ != nullptr; }

    // Starts playback with the song entered at start_frame (to the nearest
    // block) as the device starts; before the song's start (negative) it
    // plays silence. Start state, ring and mix buffer, two seconds rendered
    // ahead on this thread, the device looping over the ring, the feeder.
    bool play(const XmSong* song, std::int64_t start_frame);
    // The same start state, ring and prefill without starting the device or
    // the thread: the caller pulls the blocks in the order a device plays them.
    bool play_offline(const XmSong* song);
    // Ends playback and frees the mix buffer and block infos; safe to repeat.
    void stop();

    // Moves playback so that from about 40 ms on the song plays ahead_frames
    // (to the nearest block) ahead of the device's own frame count. Returns
    // at once: the feeder thread renders the song silently up to there, then
    // crossfades the ring over one block.
    void seek(std::int64_t ahead_frames);
    bool seek_pending() const;
    // Holds the device where it is, or lets it go on from there. Paused, the
    // device's position stands still, so the feeder thread renders nothing
    // new; a seek meanwhile is carried out at once and heard on resume.
    void pause(bool paused);

    // Renders the block at write_block into the ring and advances write_block.
    void fill_block();
    // The feeder thread's body: one poll of the device.
    void poll_once();
    // Copies the next block to hear into destination (block_frames() stereo
    // frames) and re-renders its slot, as the feeder thread does when the
    // device moves on by one block.
    void pull_block(std::int16_t* destination);

    std::int32_t block_frames() const { return frames_per_block_; }
    std::int32_t ring_frames() const { return frames_per_ring_; }
    std::int32_t block_count() const { return blocks_per_ring_; }
    std::int32_t write_block() const { return write_block_index_.load(); }
    std::int32_t heard_block() const { return heard_block_index_.load(); }
    bool feeder_running() const { return !exited_flag_.load(); }
    bool device_lost() const { return device_lost_flag_.load(); }
    // The position audible now, or none when nothing plays.
    const BlockInfo* heard_block_info() const;
    // The ring (ring_frames() stereo frames), none before the first play.
    const std::int16_t* ring() const { return ring_.empty() ? nullptr : ring_.data(); }
    // The player of the song playing, none when stopped. Belongs to the
    // feeder thread while it runs.
    XmPlayer* player() const { return player_.get(); }

private:
    bool prepare(const XmSong* song, std::int64_t start_frame);
    void feeder_thread();
    void restart_song(std::int64_t block);
    void render_song_block(float* region);
    void prefill_ring();
    std::int64_t blocks_of(std::int64_t frames) const;
    std::int64_t splice_frame();
    void fade_from_old_sound(std::int16_t* block);
    void seek_playback(std::int64_t ahead);

    WaveOutDevice* device_ = nullptr;
    std::int32_t rate_ = 0;
    std::int32_t frames_per_block_ = 0;
    std::int32_t frames_per_ring_ = 0;
    std::int32_t blocks_per_ring_ = 0;

    // The ring outlives playback: the device may loop over it until it is
    // reset, so only close() frees it.
    std::vector<std::int16_t> ring_;
    std::unique_ptr<unsigned char[]> mix_buffer_memory_;
    float* mix_buffer_ = nullptr;  // first 16-byte boundary of the memory
    std::unique_ptr<BlockInfo[]> block_infos_;
    std::unique_ptr<XmPlayer> player_;
    // One block of what was in the ring before a seek, faded out under the new.
    std::vector<std::int16_t> fade_buffer_;
    // Blocks of silence still to play before the song's first frame, after a
    // seek (or start) to a time before it.
    std::int64_t silent_blocks_left_ = 0;

    // A seek asked for by the main thread: the song's frame minus the
    // device's frame from now on. Done by the feeder thread.
    std::atomic<std::int64_t> seek_request_;
    std::atomic<std::int32_t> write_block_index_{0};
    std::atomic<std::int32_t> heard_block_index_{0};
    std::atomic<bool> stop_flag_{false};
    std::atomic<bool> busy_flag_{false};
    std::atomic<bool> exited_flag_{true};
    std::atomic<bool> device_lost_flag_{false};
    std::thread feeder_;
};

}  // namespace nolv::xm::detail
