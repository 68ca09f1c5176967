#include "music/audio_output.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "music/mixer.h"
#include "music/sequencer.h"
#include "music/stream.h"
#include "music/wave_out.h"
#include "music/xm_song.h"

namespace {
WaveOutDevice* device = nullptr;
std::int32_t rate = 0;
std::int32_t frames_per_block = 0;
std::int32_t frames_per_ring = 0;
std::int32_t blocks_per_ring = 0;

// The ring outlives playback: the device may loop over it until it is
// reset, so it is freed by audio_close only.
std::int16_t* ring = nullptr;
std::int32_t ring_allocated_frames = 0;

unsigned char* mix_buffer_memory = nullptr;
float* mix_buffer = nullptr;  // first 16-byte boundary of the memory
BlockInfo* block_infos = nullptr;
XmSong* current_song = nullptr;
// One block of what was in the ring before a seek, faded out under the new.
std::int16_t* fade_buffer = nullptr;
// Blocks of silence still to play before the song's first frame, after a
// seek (or start) to a time before it.
std::int64_t silent_blocks_left = 0;

// A seek asked for by the main thread: the song's frame minus the device's
// frame from now on. Done by the feeder thread, which owns the song.
constexpr std::int64_t no_seek = INT64_MIN;
std::atomic<std::int64_t> seek_request{no_seek};

std::atomic<std::int32_t> write_block_index{0};
std::atomic<std::int32_t> heard_block_index{0};
std::atomic<bool> stop_flag{false};
std::atomic<bool> busy_flag{false};
std::atomic<bool> exited_flag{true};
std::atomic<bool> device_lost_flag{false};
std::thread feeder;

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void feeder_thread() {
    exited_flag.store(false);
    if (device) device->raise_thread_priority();
    while (!stop_flag.load()) {
        // A device that went away (unplugged, its server gone) plays no more:
        // the thread ends and playback is silent until xm_stop.
        if (device->lost()) {
            device_lost_flag.store(true);
            break;
        }
        feeder_poll_once();
        sleep_ms(5);
    }
    exited_flag.store(true);
}

bool allocate_playback_buffers() {
    block_infos = new BlockInfo[blocks_per_ring];
    fade_buffer = new std::int16_t[static_cast<std::size_t>(frames_per_block) * 2];
    if (ring_allocated_frames != frames_per_ring) {
        // A ring of another size would be a different device setup; the
        // device has been reset by audio_open before this can happen.
        delete[] ring;
        ring = new std::int16_t[static_cast<std::size_t>(frames_per_ring) * 2];
        ring_allocated_frames = frames_per_ring;
    }
    std::memset(ring, 0, static_cast<std::size_t>(frames_per_ring) * 4);
    const std::size_t bytes = static_cast<std::size_t>(frames_per_ring) * 8 + 256;
    mix_buffer_memory = new unsigned char[bytes]();
    const auto address = reinterpret_cast<std::uintptr_t>(mix_buffer_memory);
    mix_buffer = reinterpret_cast<float*>((address + 15) & ~std::uintptr_t(15));
    return true;
}

// Mixes one block of the song into region (block_frames stereo floats,
// overwritten), calling the tick handler wherever a tick's frames run out.
void render_song_block(XmSong& song, float* region) {
    std::memset(region, 0, static_cast<std::size_t>(frames_per_block) * 2 * sizeof(float));
    std::int32_t done = 0;
    std::int32_t left = song.tick_samples_left;
    while (done < frames_per_block) {
        if (left == 0) {
            // A tempo change made during this tick already sets its length.
            song.tick_handler(song);
            left = song.samples_per_tick;
        }
        const std::int32_t n = left < frames_per_block - done ? left : frames_per_block - done;
        mix_voices(region + static_cast<std::size_t>(done) * 2, n);
        done += n;
        left -= n;
    }
    song.tick_samples_left = left;
}

// Nearest whole block to a frame count. The song is only ever entered at
// its block boundaries, so every ring block holds one block of the render
// from the start: the same samples and the same recorded position.
std::int64_t blocks_of(std::int64_t frames) {
    const std::int64_t b = frames_per_block;
    return frames >= 0 ? (frames + b / 2) / b : -((-frames + b / 2) / b);
}

// The song's start state with fresh voices; `block` blocks of it rendered
// silently (a negative count: that many blocks of silence come first).
// Rendering the same blocks as a continuous run leaves the same state.
void restart_song(XmSong& song, std::int64_t block, float* scratch) {
    song_start_state(song);
    reset_voice_table();
    silent_blocks_left = block < 0 ? -block : 0;
    for (std::int64_t i = 0; i < block; ++i) render_song_block(song, scratch);
}

// Renders the whole ring from write_block on, ending back at it.
void prefill_ring() {
    const std::int32_t first = write_block_index.load();
    do {
        fill_block();
    } while (write_block_index.load() != first);
}

// Steps 1 to 7 of starting playback: everything but the device and thread.
bool prepare_playback(XmSong* song, std::int64_t start_frame) {
    if (song == nullptr || frames_per_block == 0) return false;
    xm_stop(song);
    current_song = song;
    allocate_playback_buffers();
    seek_request.store(no_seek);
    // Fresh voices also for a second playback, so every start sounds alike.
    restart_song(*song, blocks_of(start_frame), mix_buffer);
    write_block_index.store(0);
    heard_block_index.store(0);
    prefill_ring();
    return true;
}

std::int64_t device_frames() { return static_cast<std::int64_t>(device->position_bytes() / 4); }

// The first device frame a seek can still change: the start of the block
// after the next, clear of what the device is reading now.
std::int64_t splice_frame() { return (device_frames() / frames_per_block + 2) * frames_per_block; }

// Blends the block just rendered at `block` from the old sound kept in
// fade_buffer, the new sound's share rising linearly to all of it.
void fade_from_old_sound(std::int16_t* block) {
    for (std::int32_t i = 0; i < frames_per_block; ++i) {
        const double g = double(i + 1) / double(frames_per_block);
        for (std::size_t k = std::size_t(i) * 2; k < std::size_t(i) * 2 + 2; ++k)
            block[k] = static_cast<std::int16_t>(std::lround(fade_buffer[k] * (1.0 - g) + block[k] * g));
    }
}

// Restarts the song so that from the splice block on it plays `ahead`
// frames ahead of the device, and re-renders the ring from there. The
// device goes on playing the old blocks meanwhile; the first new block is
// crossfaded from the old one so the jump does not click.
void seek_playback(std::int64_t ahead) {
    XmSong& song = *current_song;
    std::int64_t splice = splice_frame();
    std::int64_t rendered = blocks_of(splice + ahead);
    // The device has two seconds of the old sound to play meanwhile.
    device->normal_thread_priority();
    restart_song(song, rendered, mix_buffer);
    device->raise_thread_priority();
    // The device moved on while the song was rendered: catch up with it.
    for (;;) {
        splice = splice_frame();
        const std::int64_t wanted = blocks_of(splice + ahead);
        if (wanted <= rendered) break;
        for (; rendered < wanted; ++rendered) {
            if (silent_blocks_left > 0) --silent_blocks_left;
            else render_song_block(song, mix_buffer);
        }
    }
    const auto first = static_cast<std::int32_t>((splice % frames_per_ring) / frames_per_block);
    std::int16_t* old_block = ring + static_cast<std::size_t>(first) * frames_per_block * 2;
    std::memcpy(fade_buffer, old_block, static_cast<std::size_t>(frames_per_block) * 4);
    write_block_index.store(first);
    fill_block();
    fade_from_old_sound(old_block);
    // The two blocks before the splice keep the old sound: the device is
    // playing them. Everything after is the new.
    while (write_block_index.load() != (first + blocks_per_ring - 2) % blocks_per_ring) fill_block();
    heard_block_index.store(write_block_index.load());
}
}  // namespace

std::int32_t block_frames() { return frames_per_block; }
std::int32_t ring_frames() { return frames_per_ring; }
std::int32_t block_count() { return blocks_per_ring; }
std::int32_t write_block() { return write_block_index.load(); }
std::int32_t heard_block() { return heard_block_index.load(); }
bool feeder_running() { return !exited_flag.load(); }
bool output_device_lost() { return device_lost_flag.load(); }
const std::int16_t* output_ring() { return ring; }

const BlockInfo* heard_block_info() {
    if (block_infos == nullptr) return nullptr;
    return &block_infos[heard_block_index.load()];
}

bool audio_open(std::int32_t output_frames_per_second) {
    if (!stream_callbacks_installed()) return false;
    audio_close();
    WaveOutDevice* candidate = wave_out_device();
    if (candidate == nullptr || output_frames_per_second <= 0) return false;
    rate = output_frames_per_second;
    if (!candidate->open(rate)) return false;
    device = candidate;
    frames_per_block = (rate * 20 / 1000 + 3) & ~3;
    frames_per_ring = (1000 / 20) * frames_per_block * 2;
    blocks_per_ring = frames_per_ring / frames_per_block;
    set_output_rate(rate);
    reset_voice_table();
    return true;
}

void audio_close() {
    if (device == nullptr) return;
    device->reset();
    device->close();
    device = nullptr;
    delete[] ring;
    ring = nullptr;
    ring_allocated_frames = 0;
}

void fill_block() {
    XmSong& song = *current_song;
    const std::int32_t block = write_block_index.load();
    float* region = mix_buffer + static_cast<std::size_t>(block) * frames_per_block * 2;
    if (silent_blocks_left > 0) {
        // Before the song's start (after a seek there): silence at order 0, row 0.
        --silent_blocks_left;
        std::memset(region, 0, static_cast<std::size_t>(frames_per_block) * 2 * sizeof(float));
        block_infos[block].order.store(0, std::memory_order_relaxed);
        block_infos[block].row.store(0, std::memory_order_relaxed);
    } else {
        render_song_block(song, region);
        block_infos[block].order.store(static_cast<std::uint8_t>(song.order), std::memory_order_relaxed);
        block_infos[block].row.store(static_cast<std::uint8_t>(song.row), std::memory_order_relaxed);
    }
    convert_block(ring + static_cast<std::size_t>(block) * frames_per_block * 2, region, frames_per_block);
    write_block_index.store(block + 1 == blocks_per_ring ? 0 : block + 1);
}

void feeder_poll_once() {
    std::int64_t ahead = seek_request.load();
    if (ahead != no_seek) {
        busy_flag.store(true);
        seek_playback(ahead);
        // Done, unless another seek came in meanwhile: that one is next.
        seek_request.compare_exchange_strong(ahead, no_seek);
        busy_flag.store(false);
    }
    const std::uint64_t frames = device->position_bytes() / 4;
    const auto playing = static_cast<std::int32_t>((frames % static_cast<std::uint64_t>(frames_per_ring)) /
                                                   static_cast<std::uint64_t>(frames_per_block));
    while (write_block_index.load() != playing) {
        busy_flag.store(true);
        fill_block();
        const std::int32_t heard = heard_block_index.load() + 1;
        heard_block_index.store(heard == blocks_per_ring ? 0 : heard);
        busy_flag.store(false);
    }
}

bool xm_play(XmSong* song) { return xm_play_from(song, 0); }

bool xm_play_from(XmSong* song, std::int64_t start_frame) {
    if (device == nullptr || !prepare_playback(song, start_frame)) return false;
    device->play_looping(ring, static_cast<std::uint32_t>(frames_per_ring) * 4);
    stop_flag.store(false);
    device_lost_flag.store(false);
    exited_flag.store(false);  // the thread sets it again, but a stop may come first
    feeder = std::thread(feeder_thread);
    return true;
}

bool xm_play_offline(XmSong* song) { return prepare_playback(song, 0); }

void xm_seek(std::int64_t ahead_frames) {
    if (ahead_frames == no_seek) ++ahead_frames;
    seek_request.store(ahead_frames);
}

bool xm_seek_pending() { return seek_request.load() != no_seek; }

void pull_block(std::int16_t* destination) {
    const std::int32_t block = write_block_index.load();
    std::memcpy(destination, ring + static_cast<std::size_t>(block) * frames_per_block * 2,
                static_cast<std::size_t>(frames_per_block) * 4);
    fill_block();
    heard_block_index.store(write_block_index.load());
}

bool xm_stop(XmSong* song) {
    if (song == nullptr) return false;
    stop_flag.store(true);
    while (busy_flag.load()) std::this_thread::yield();
    if (feeder.joinable()) {
        while (!exited_flag.load()) sleep_ms(50);
        feeder.join();
    }
    delete[] mix_buffer_memory;
    mix_buffer_memory = nullptr;
    mix_buffer = nullptr;
    // The device goes on looping over the ring until audio_close resets it.
    current_song = nullptr;
    delete[] block_infos;
    block_infos = nullptr;
    delete[] fade_buffer;
    fade_buffer = nullptr;
    seek_request.store(no_seek);
    return true;
}
