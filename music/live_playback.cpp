#include "music/live_playback.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <algorithm>
#include <cstring>

#include "music/player.h"
#include "music/wave_out.h"

namespace nolv::xm::detail {

namespace {

constexpr std::int64_t no_seek = INT64_MIN;

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

LivePlayback::LivePlayback() : seek_request_(no_seek) {}

// The device is not touched here: at exit it may be gone before this.
LivePlayback::~LivePlayback() { stop(); }

bool LivePlayback::open(WaveOutDevice* device, std::int32_t rate) {
    close();
    if (device == nullptr || rate <= 0) return false;
    rate_ = rate;
    if (!device->open(rate_)) return false;
    device_ = device;
    device_->set_feeder(this);
    frames_per_block_ = (rate_ * 20 / 1000 + 3) & ~3;
    frames_per_ring_ = (1000 / 20) * frames_per_block_ * 2;
    blocks_per_ring_ = frames_per_ring_ / frames_per_block_;
    return true;
}

void LivePlayback::close() {
    stop();
    if (device_ == nullptr) return;
    device_->reset();
    device_->set_feeder(nullptr);
    device_->close();
    device_ = nullptr;
    ring_ = {};
}

void LivePlayback::feeder_thread() {
    exited_flag_.store(false);
    device_->raise_thread_priority();
    while (!stop_flag_.load()) {
        // A device that went away (unplugged, its server gone) plays no more:
        // the thread ends and playback is silent until stop().
        if (device_->lost()) {
            device_lost_flag_.store(true);
            break;
        }
        poll_once();
        sleep_ms(5);
    }
    exited_flag_.store(true);
}

// Mixes one block of the song into region (block_frames stereo floats,
// overwritten).
void LivePlayback::render_song_block(float* region) { player_->render(region, frames_per_block_); }

// Nearest whole block to a frame count. The song is only ever entered at
// its block boundaries, so every ring block holds one block of the render
// from the start: the same samples and the same recorded position.
std::int64_t LivePlayback::blocks_of(std::int64_t frames) const {
    const std::int64_t b = frames_per_block_;
    return frames >= 0 ? (frames + b / 2) / b : -((-frames + b / 2) / b);
}

// The song's start state with fresh voices; `block` blocks of it rendered
// silently (a negative count: that many blocks of silence come first).
void LivePlayback::restart_song(std::int64_t block) {
    player_->restart();
    silent_blocks_left_ = block < 0 ? -block : 0;
    if (block > 0) player_->skip(block * frames_per_block_);
}

// Renders the whole ring from write_block on, ending back at it.
void LivePlayback::prefill_ring() {
    const std::int32_t first = write_block_index_.load();
    do {
        fill_block();
    } while (write_block_index_.load() != first);
}

// Everything of starting playback but the device and the thread.
bool LivePlayback::prepare(const XmSong* song, std::int64_t start_frame) {
    if (song == nullptr || frames_per_block_ == 0) return false;
    stop();
    player_ = std::make_unique<XmPlayer>(*song, rate_);
    block_infos_ = std::make_unique<BlockInfo[]>(static_cast<std::size_t>(blocks_per_ring_));
    fade_buffer_.assign(static_cast<std::size_t>(frames_per_block_) * 2, 0);
    // A ring of the same size is reused: the device may still be looping
    // over it after an earlier stop.
    if (ring_.size() != static_cast<std::size_t>(frames_per_ring_) * 2)
        ring_.assign(static_cast<std::size_t>(frames_per_ring_) * 2, 0);
    else
        std::fill(ring_.begin(), ring_.end(), std::int16_t{0});
    const std::size_t bytes = static_cast<std::size_t>(frames_per_ring_) * 8 + 256;
    mix_buffer_memory_.reset(new unsigned char[bytes]());
    const auto address = reinterpret_cast<std::uintptr_t>(mix_buffer_memory_.get());
    mix_buffer_ = reinterpret_cast<float*>((address + 15) & ~std::uintptr_t(15));
    seek_request_.store(no_seek);
    restart_song(blocks_of(start_frame));
    write_block_index_.store(0);
    heard_block_index_.store(0);
    prefill_ring();
    return true;
}

bool LivePlayback::play(const XmSong* song, std::int64_t start_frame) {
    if (device_ == nullptr || !prepare(song, start_frame)) return false;
    device_->play_looping(ring_.data(), static_cast<std::uint32_t>(frames_per_ring_) * 4);
    stop_flag_.store(false);
    device_lost_flag_.store(false);
    exited_flag_.store(false);  // the thread sets it again, but a stop may come first
    if (!device_->drives_feeder()) feeder_ = std::thread(&LivePlayback::feeder_thread, this);
    return true;
}

bool LivePlayback::play_offline(const XmSong* song) { return prepare(song, 0); }

void LivePlayback::stop() {
    stop_flag_.store(true);
    while (busy_flag_.load()) std::this_thread::yield();
    if (feeder_.joinable()) {
        while (!exited_flag_.load()) sleep_ms(50);
        feeder_.join();
    }
    exited_flag_.store(true);  // also where the device drove the feeder
    mix_buffer_memory_.reset();
    mix_buffer_ = nullptr;
    // The device goes on looping over the ring until close() resets it.
    player_.reset();
    block_infos_.reset();
    fade_buffer_ = {};
    seek_request_.store(no_seek);
}

const BlockInfo* LivePlayback::heard_block_info() const {
    if (!block_infos_) return nullptr;
    return &block_infos_[static_cast<std::size_t>(heard_block_index_.load())];
}

void LivePlayback::fill_block() {
    const std::int32_t block = write_block_index_.load();
    float* region = mix_buffer_ + static_cast<std::size_t>(block) * frames_per_block_ * 2;
    BlockInfo& info = block_infos_[static_cast<std::size_t>(block)];
    if (silent_blocks_left_ > 0) {
        // Before the song's start (after a seek there): silence at order 0, row 0.
        --silent_blocks_left_;
        std::memset(region, 0, static_cast<std::size_t>(frames_per_block_) * 2 * sizeof(float));
        info.order.store(0, std::memory_order_relaxed);
        info.row.store(0, std::memory_order_relaxed);
    } else {
        render_song_block(region);
        info.order.store(static_cast<std::uint8_t>(player_->order), std::memory_order_relaxed);
        info.row.store(static_cast<std::uint8_t>(player_->row), std::memory_order_relaxed);
    }
    convert_block(ring_.data() + static_cast<std::size_t>(block) * frames_per_block_ * 2, region, frames_per_block_);
    write_block_index_.store(block + 1 == blocks_per_ring_ ? 0 : block + 1);
}

// The first device frame a seek can still change: the start of the block
// after the next, clear of what the device is reading now.
std::int64_t LivePlayback::splice_frame() {
    const auto device_frames = static_cast<std::int64_t>(device_->position_bytes() / 4);
    return (device_frames / frames_per_block_ + 2) * frames_per_block_;
}

// Blends the block just rendered at `block` from the old sound kept in
// fade_buffer_, the new sound's share rising linearly to all of it.
void LivePlayback::fade_from_old_sound(std::int16_t* block) {
    for (std::int32_t i = 0; i < frames_per_block_; ++i) {
        const double g = double(i + 1) / double(frames_per_block_);
        for (std::size_t k = std::size_t(i) * 2; k < std::size_t(i) * 2 + 2; ++k)
            block[k] = static_cast<std::int16_t>(std::lround(fade_buffer_[k] * (1.0 - g) + block[k] * g));
    }
}

// Restarts the song so that from the splice block on it plays `ahead`
// frames ahead of the device, and re-renders the ring from there. The
// device goes on playing the old blocks meanwhile; the first new block is
// crossfaded from the old one so the jump does not click.
void LivePlayback::seek_playback(std::int64_t ahead) {
    std::int64_t splice = splice_frame();
    std::int64_t rendered = blocks_of(splice + ahead);
    // The device has two seconds of the old sound to play meanwhile.
    device_->normal_thread_priority();
    restart_song(rendered);
    device_->raise_thread_priority();
    // The device moved on while the song was rendered: catch up with it.
    for (;;) {
        splice = splice_frame();
        const std::int64_t wanted = blocks_of(splice + ahead);
        if (wanted <= rendered) break;
        for (; rendered < wanted; ++rendered) {
            if (silent_blocks_left_ > 0)
                --silent_blocks_left_;
            else
                player_->skip(frames_per_block_);
        }
    }
    const auto first = static_cast<std::int32_t>((splice % frames_per_ring_) / frames_per_block_);
    std::int16_t* old_block = ring_.data() + static_cast<std::size_t>(first) * frames_per_block_ * 2;
    std::memcpy(fade_buffer_.data(), old_block, static_cast<std::size_t>(frames_per_block_) * 4);
    write_block_index_.store(first);
    fill_block();
    fade_from_old_sound(old_block);
    // The two blocks before the splice keep the old sound: the device is
    // playing them. Everything after is the new.
    while (write_block_index_.load() != (first + blocks_per_ring_ - 2) % blocks_per_ring_) fill_block();
    heard_block_index_.store(write_block_index_.load());
}

void LivePlayback::poll_once() {
    std::int64_t ahead = seek_request_.load();
    if (ahead != no_seek) {
        busy_flag_.store(true);
        seek_playback(ahead);
        // Done, unless another seek came in meanwhile: that one is next.
        seek_request_.compare_exchange_strong(ahead, no_seek);
        busy_flag_.store(false);
    }
    const std::uint64_t frames = device_->position_bytes() / 4;
    const auto playing = static_cast<std::int32_t>((frames % static_cast<std::uint64_t>(frames_per_ring_)) /
                                                   static_cast<std::uint64_t>(frames_per_block_));
    while (write_block_index_.load() != playing) {
        busy_flag_.store(true);
        fill_block();
        const std::int32_t heard = heard_block_index_.load() + 1;
        heard_block_index_.store(heard == blocks_per_ring_ ? 0 : heard);
        busy_flag_.store(false);
    }
}

void LivePlayback::seek(std::int64_t ahead_frames) {
    if (ahead_frames == no_seek) ++ahead_frames;
    seek_request_.store(ahead_frames);
}

bool LivePlayback::seek_pending() const { return seek_request_.load() != no_seek; }

void LivePlayback::pause(bool paused) {
    if (device_ != nullptr) device_->pause(paused);
}

void LivePlayback::pull_block(std::int16_t* destination) {
    const std::int32_t block = write_block_index_.load();
    std::memcpy(destination, ring_.data() + static_cast<std::size_t>(block) * frames_per_block_ * 2,
                static_cast<std::size_t>(frames_per_block_) * 4);
    fill_block();
    heard_block_index_.store(write_block_index_.load());
}

}  // namespace nolv::xm::detail
