#include "music/player.h"

#include <algorithm>
#include <cstring>

#include "music/sequencer.h"

namespace nolv::xm::detail {

namespace {

// The longest tick there is: 32 BPM, the lowest tempo a song can set.
std::size_t longest_tick_frames(int32_t rate) { return static_cast<std::size_t>(rate) * 5 / 64 + 1; }

constexpr int32_t pcm_chunk_frames = 1024;

}  // namespace

XmPlayer::XmPlayer(const XmSong& song, int32_t rate, PlaybackProfile profile)
    : song_(&song),
      profile_(profile),
      finetunes_(static_cast<std::size_t>(song.instrument_count > 0 ? song.instrument_count : 0) *
                 max_instrument_samples),
      tick_buffer_(longest_tick_frames(rate) * 2),
      pcm_scratch_(static_cast<std::size_t>(pcm_chunk_frames) * 2) {
    mixer.profile = profile;
    set_output_rate(mixer, rate);
    restart();
}

void XmPlayer::restart() {
    reset_voice_table(mixer);
    for (int i = 0; i < song_->instrument_count && song_->instruments; ++i)
        for (int j = 0; j < max_instrument_samples; ++j)
            finetunes_[static_cast<std::size_t>(i) * max_instrument_samples + j] =
                song_->instruments[i].samples[j] ? song_->instruments[i].samples[j]->finetune : 0;
    song_start_state(*this);
    tick_buffered_ = false;
    buffered_offset_ = 0;
}

int32_t XmPlayer::finetune(int32_t sample_index) const {
    return sample_index >= 0 ? finetunes_[static_cast<std::size_t>(sample_index)] : 0;
}

void XmPlayer::set_finetune(int32_t sample_index, int8_t value) {
    if (sample_index >= 0) finetunes_[static_cast<std::size_t>(sample_index)] = value;
}

void XmPlayer::step_tick() { song_tick(*this); }

void XmPlayer::begin_tick() {
    song_tick(*this);
    tick_samples_left = samples_per_tick;
}

void XmPlayer::mix_rest_of_tick(float* destination) {
    std::memset(destination, 0, static_cast<std::size_t>(tick_samples_left) * 2 * sizeof(float));
    mix_voices(mixer, destination, tick_samples_left);
}

void XmPlayer::render(float* destination, int32_t frames) {
    int32_t done = 0;
    while (done < frames) {
        if (tick_samples_left == 0) {
            // A tempo change made during this tick already sets its length.
            begin_tick();
            if (tick_samples_left <= 0) break;  // no tick length: nothing more to render
        }
        float* out = destination + static_cast<std::size_t>(done) * 2;
        const int32_t n = std::min(tick_samples_left, frames - done);
        if (!tick_buffered_ && n == tick_samples_left) {
            mix_rest_of_tick(out);
        } else {
            if (!tick_buffered_) {
                // The request ends inside this tick: mix all of it now and
                // hand out the rest on the next calls.
                if (tick_buffer_.size() < static_cast<std::size_t>(tick_samples_left) * 2)
                    tick_buffer_.resize(static_cast<std::size_t>(tick_samples_left) * 2);
                mix_rest_of_tick(tick_buffer_.data());
                tick_buffered_ = true;
                buffered_offset_ = 0;
            }
            std::memcpy(out, tick_buffer_.data() + static_cast<std::size_t>(buffered_offset_) * 2,
                        static_cast<std::size_t>(n) * 2 * sizeof(float));
            buffered_offset_ += n;
        }
        tick_samples_left -= n;
        if (tick_samples_left == 0) tick_buffered_ = false;
        done += n;
    }
    if (done < frames)
        std::memset(destination + static_cast<std::size_t>(done) * 2, 0,
                    static_cast<std::size_t>(frames - done) * 2 * sizeof(float));
}

void XmPlayer::render(int16_t* destination, int32_t frames) {
    while (frames > 0) {
        const int32_t n = std::min(frames, pcm_chunk_frames);
        render(pcm_scratch_.data(), n);
        convert_block(destination, pcm_scratch_.data(), n);
        destination += static_cast<std::size_t>(n) * 2;
        frames -= n;
    }
}

void XmPlayer::skip(int64_t frames) {
    while (frames > 0) {
        const int32_t n = static_cast<int32_t>(std::min<int64_t>(frames, pcm_chunk_frames));
        render(pcm_scratch_.data(), n);
        frames -= n;
    }
}

void XmPlayer::skip_tick() {
    if (tick_samples_left == 0) begin_tick();
    skip(tick_samples_left);
}

int32_t XmPlayer::render_tick(float* destination) {
    if (tick_samples_left == 0) begin_tick();
    const int32_t frames = tick_samples_left;
    render(destination, frames);
    return frames;
}

}  // namespace nolv::xm::detail
