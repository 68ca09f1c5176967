#include "music/audio_output.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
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
bool ring_playing = false;

unsigned char* mix_buffer_memory = nullptr;
float* mix_buffer = nullptr;  // first 16-byte boundary of the memory
BlockInfo* block_infos = nullptr;
XmSong* current_song = nullptr;

std::atomic<std::int32_t> write_block_index{0};
std::atomic<std::int32_t> heard_block_index{0};
std::atomic<bool> stop_flag{false};
std::atomic<bool> busy_flag{false};
std::atomic<bool> exited_flag{true};
std::thread feeder;

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void feeder_thread() {
    exited_flag.store(false);
    if (device) device->raise_thread_priority();
    while (!stop_flag.load()) {
        feeder_poll_once();
        sleep_ms(5);
    }
    exited_flag.store(true);
}

bool allocate_playback_buffers() {
    block_infos = new BlockInfo[blocks_per_ring];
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

// Steps 1 to 7 of starting playback: everything but the device and thread.
bool prepare_playback(XmSong* song) {
    if (song == nullptr || frames_per_block == 0) return false;
    xm_stop(song);
    song_start_state(*song);
    current_song = song;
    allocate_playback_buffers();
    write_block_index.store(0);
    heard_block_index.store(0);
    do {
        fill_block();
    } while (write_block_index.load() != 0);
    return true;
}
}  // namespace

std::int32_t block_frames() { return frames_per_block; }
std::int32_t ring_frames() { return frames_per_ring; }
std::int32_t block_count() { return blocks_per_ring; }
std::int32_t write_block() { return write_block_index.load(); }
std::int32_t heard_block() { return heard_block_index.load(); }
bool feeder_running() { return !exited_flag.load(); }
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
    ring_playing = false;
    delete[] ring;
    ring = nullptr;
    ring_allocated_frames = 0;
}

void fill_block() {
    XmSong& song = *current_song;
    const std::int32_t block = write_block_index.load();
    float* region = mix_buffer + static_cast<std::size_t>(block) * frames_per_block * 2;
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
    block_infos[block].order.store(static_cast<std::uint8_t>(song.order), std::memory_order_relaxed);
    block_infos[block].row.store(static_cast<std::uint8_t>(song.row), std::memory_order_relaxed);
    song.tick_samples_left = left;
    convert_block(ring + static_cast<std::size_t>(block) * frames_per_block * 2, region, frames_per_block);
    write_block_index.store(block + 1 == blocks_per_ring ? 0 : block + 1);
}

void feeder_poll_once() {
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

bool xm_play(XmSong* song) {
    if (device == nullptr || !prepare_playback(song)) return false;
    device->play_looping(ring, static_cast<std::uint32_t>(frames_per_ring) * 4);
    ring_playing = true;
    stop_flag.store(false);
    exited_flag.store(false);  // the thread sets it again, but a stop may come first
    feeder = std::thread(feeder_thread);
    return true;
}

bool xm_play_offline(XmSong* song) { return prepare_playback(song); }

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
    return true;
}
