/*
 * Feeds an SDL audio device from a ring it points to but does not own, so the ring must outlive
 * playback until reset() or close(). After open(), play_looping() sets the ring and starts the
 * device, and SDL then calls fill() from its own thread. The ring fields are shared under
 * ring_lock_, while the byte count is atomic and can be read without it.
 */
#include "platform/sdl_audio.h"

#include <SDL.h>

#include <cstring>

namespace {
void audio_callback(void* user, Uint8* stream, int length) { static_cast<SdlWaveOut*>(user)->fill(stream, length); }
}  // namespace

SdlWaveOut::~SdlWaveOut() { close(); }

bool SdlWaveOut::open(int rate) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("no audio driver could be started (") + SDL_GetError() + ")";
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = audio_callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        error_ = SDL_GetError();
        // Balances the init above; close() would not, as it returns early without a device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void SdlWaveOut::play_looping(const std::int16_t* ring, std::uint32_t bytes) {
    {
        std::lock_guard<std::mutex> lock(ring_lock_);
        ring_ = reinterpret_cast<const std::uint8_t*>(ring);
        ring_bytes_ = bytes;
        read_offset_ = 0;
        played_bytes_.store(0);
    }
    // SDL opens devices paused, so this is what starts the sound.
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

// Counts bytes handed to SDL, which may not have been heard yet. It moves in steps of one
// callback, 1024 frames of 4 bytes or 4096, and does not wrap with the ring.
std::uint64_t SdlWaveOut::position_bytes() { return played_bytes_.load(); }

// Paused, SDL stops asking for sound (it plays silence), so the position
// and the ring stand still.
void SdlWaveOut::pause(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlWaveOut::fill(std::uint8_t* stream, int length) {
    std::lock_guard<std::mutex> lock(ring_lock_);
    if (ring_ == nullptr || ring_bytes_ == 0) {
        std::memset(stream, 0, static_cast<std::size_t>(length));
        return;
    }
    auto left = static_cast<std::uint32_t>(length);
    while (left > 0) {
        // Copies up to the ring's end, then goes on from its start. With a 10000-byte ring at
        // offset 8000, a request for 4096 takes 2000 bytes, then 2096, and leaves the offset at
        // 2096.
        const std::uint32_t chunk = std::min(left, ring_bytes_ - read_offset_);
        std::memcpy(stream, ring_ + read_offset_, chunk);
        stream += chunk;
        left -= chunk;
        read_offset_ += chunk;
        if (read_offset_ == ring_bytes_) read_offset_ = 0;
    }
    played_bytes_.fetch_add(static_cast<std::uint64_t>(length));
}

void SdlWaveOut::reset() {
    // Paused before locking, so this thread does not wait on SDL while holding the lock fill()
    // needs. The played count is kept until the next play_looping().
    if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
    std::lock_guard<std::mutex> lock(ring_lock_);
    ring_ = nullptr;
    ring_bytes_ = 0;
    read_offset_ = 0;
}

void SdlWaveOut::close() {
    if (device_ == 0) return;
    reset();
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlWaveOut::normal_thread_priority() { SDL_SetThreadPriority(SDL_THREAD_PRIORITY_NORMAL); }

void SdlWaveOut::raise_thread_priority() {
    // Refused without the right privileges; the feeder then runs at the
    // normal priority, which its two seconds of buffering can afford.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
}

bool SdlWaveOut::lost() { return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }
