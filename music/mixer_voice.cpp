// The voice table and update_voice: channel requests to voice parameters.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "music/mixer.h"
#include "music/channel.h"
#include "music/mixer_filters.h"

namespace nolv::xm::detail {

void set_output_rate(Mixer& mixer, int32_t rate) {
    mixer.output_rate = rate;
    // Modules from the tracker ramp for 0.9 ms (39 frames at 44100 Hz).
    // libopenmpt ramps a rise for 0.36 ms and a fall for 0.95 ms, libxmp
    // either for about 2.5 ms (a fall to silence as a fade of the last
    // value); where the two sound alike, a ramp between libopenmpt's two
    // agrees with both on the most random modules, and longer ones (2 ms
    // and more) part from libopenmpt at loud note starts and cuts.
    mixer.ramp_length = mixer.profile == PlaybackProfile::tracker ? rate * 9 / 10000 : rate * 128 / 44100;
    if (mixer.ramp_length < 1) mixer.ramp_length = 1;  // rates below 345 Hz still get a one-frame ramp
    mixer.ramp_length_reciprocal = 1.0f / static_cast<float>(mixer.ramp_length);
    // The tracker ramps an envelope's step (or fadeout's, or the global
    // volume's) for 1.1 ms: libopenmpt spreads each envelope step over its
    // whole tick, libxmp ramps it for about 2.5 ms, and a little longer
    // than a note start's ramp sounds like both where 1.5 ms parts from
    // libopenmpt elsewhere.
    mixer.envelope_ramp_length = mixer.profile == PlaybackProfile::tracker ? rate * 11 / 10000 : mixer.ramp_length;
    if (mixer.envelope_ramp_length < 1) mixer.envelope_ramp_length = 1;
    mixer.envelope_ramp_length_reciprocal = 1.0f / static_cast<float>(mixer.envelope_ramp_length);
    const bool fine_volume = mixer.profile == PlaybackProfile::tracker;
    mixer.target_scale = fine_volume ? 255.0 * 256.0 : 255.0;
    mixer.inverse_target_scale = fine_volume ? 1.0f / (255.0f * 256.0f) : 1.0f / 255.0f;
    for (Mixer::FrequencyMemo& memo : mixer.frequency_memo) memo.valid = false;  // steps are per output frame
}

void set_interpolation(Mixer& mixer, Interpolation interpolation) {
    prepare_filter_table(interpolation);
    mixer.interpolation = interpolation;
}

void reset_voice_table(Mixer& mixer) {
    std::memset(mixer.voices, 0, sizeof mixer.voices);
    for (Mixer::FrequencyMemo& memo : mixer.frequency_memo) memo.valid = false;
    for (int i = 0; i < mixer_voice_count; ++i) {
        mixer.voices[i].index = i;
        mixer.voices[i].direction = direction_forward;
    }
}

namespace {

// A sounding voice hands its state to its twin and fades out from where it is.
MixVoice& move_to_twin(Mixer& mixer, ChannelState& channel) {
    MixVoice& old_voice = *channel.voice;
    const int32_t twin_index =
        old_voice.index < twin_voice_offset ? old_voice.index + twin_voice_offset : old_voice.index - twin_voice_offset;
    MixVoice& twin = mixer.voices[twin_index];
    twin = old_voice;
    twin.index = twin_index;
    old_voice.volume = 0;
    old_voice.left_target = 0;
    old_voice.right_target = 0;
    old_voice.envelope_ramp = 0;  // the fade-out is a cut's
    channel.voice = &twin;
    return twin;
}

void trigger(Mixer& mixer, ChannelState& channel, const XmSample& sample) {
    MixVoice* voice = channel.voice;
    if (voice->sample != nullptr) voice = &move_to_twin(mixer, channel);
    voice->sample = &sample;
    if (voice->start_offset >= sample.loop_end()) voice->start_offset = 0;
    voice->position = voice->start_offset;
    voice->position_fraction = 0;
    voice->direction = direction_forward;
    voice->start_offset = 0;
    voice->left_level = voice->right_level = 0;
    voice->ramp_frames_left = 0;  // the new note fades in from silence
}

// A side of the tracker's voice quieter than 32 of 32640 (one step of 1024
// to full scale) is silent: the far side of a quiet note panned hard, or a
// volume of 1 under a low envelope, is not heard in the tracker.
int32_t tracker_side_target(int32_t share, int32_t volume) {
    const int32_t target = share * volume / 255;
    return target < 32 ? 0 : target;
}

void set_targets(MixVoice& voice, bool fine) {
    if (fine) {
        voice.left_target = tracker_side_target(255 - voice.panning, voice.volume);
        voice.right_target = tracker_side_target(voice.panning, voice.volume);
        return;
    }
    voice.left_target = (255 - voice.panning) * voice.volume / 255;
    voice.right_target = voice.panning * voice.volume / 255;
}

// The show's voice volume is 7 bits (volume 1 of 64 is silent, 2 half as
// loud as it should be); the tracker's keeps 8 bits more, so that its level
// follows the volume in proportion, as the tracker plays it.
// The tracker's volume envelope also keeps the fraction of its slope
// between two points, which at low levels is much of the level heard.
double volume_envelope_level(const EnvelopeState& envelope, bool fine) {
    // The value is the fraction of the output only while the envelope
    // slopes; held, finished or restarted, the output is set alone.
    if (fine && envelope.value >> 16 == envelope.output) return envelope.value / 65536.0;
    return envelope.output;
}

void apply_volume_request(const ChannelState& channel, int32_t global_volume, bool fine, MixVoice& voice) {
    constexpr double scale = 255.0f / 34359738368.0f;  // 255 / 2^35
    const double product = static_cast<double>(channel.volume + channel.volume_offset) *
                           volume_envelope_level(channel.volume_envelope, fine) * channel.fadeout * global_volume *
                           scale;
    voice.volume = static_cast<int32_t>(fine ? product * 256.0 : product);
    set_targets(voice, fine);
}

// The envelope swings the panning by up to 4 units per envelope step at the
// centre and less towards the sides: the factor is an integer 0..4. The
// tracker multiplies before it divides, so the swing is not rounded.
void apply_panning_request(const ChannelState& channel, PlaybackProfile profile, MixVoice& voice) {
    const int32_t room = 128 - std::abs(channel.panning - 128);
    const int32_t envelope = channel.panning_envelope.output - 32;
    int32_t p = profile == PlaybackProfile::tracker ? channel.panning + envelope * room / 32
                                                    : channel.panning + envelope * (room / 32);
    p = p < 0 ? 0 : (p > 255 ? 255 : p);
    voice.panning = p;
    set_targets(voice, profile == PlaybackProfile::tracker);
}

// Frequencies are capped at 2^31 - 1 Hz so that any period gives a defined
// 32.32 step; such steps are far beyond anything audible anyway. The show
// steps by whole hertz; the tracker keeps the fraction, which a long note
// or a slide otherwise loses as a drift of its phase (up to 1 Hz in 25 kHz),
// and its Amiga table gives C-4 (period 1712) exactly 8363 Hz.
uint64_t voice_step(const ChannelState& channel, bool linear, PlaybackProfile profile, int32_t output_rate) {
    const int32_t period = channel.period + channel.period_offset;
    double hz;
    if (linear) {
        constexpr double per_octave = 0.0013020834f;  // 1/768
        hz = std::pow(2.0, (4608 - channel.period + channel.period_offset) * per_octave) * 8363;
    } else {
        hz = profile == PlaybackProfile::tracker ? 8363.0 * 1712 / period : static_cast<double>(14317056 / period);
    }
    if (hz >= 2147483647.0) hz = 2147483647.0;
    if (profile == PlaybackProfile::show) hz = std::trunc(hz);
    if (hz < 100) hz = 100;
    if (profile == PlaybackProfile::tracker) return static_cast<uint64_t>(hz * 4294967296.0 / output_rate);
    const auto f = static_cast<int64_t>(hz);
    return (static_cast<uint64_t>(f / output_rate) << 32) |
           static_cast<uint64_t>(((f % output_rate) << 32) / output_rate);
}

void apply_frequency_request(Mixer& mixer, const ChannelState& channel, bool linear, MixVoice& voice) {
    // Both terms count: the linear table takes period - offset, the Amiga
    // one period + offset.
    Mixer::FrequencyMemo& memo = mixer.frequency_memo[voice.index];
    if (!memo.valid || memo.period != channel.period || memo.period_offset != channel.period_offset ||
        memo.linear != linear)
        memo = {channel.period, channel.period_offset, linear, true,
                voice_step(channel, linear, mixer.profile, mixer.output_rate)};
    voice.step_integer = static_cast<uint32_t>(memo.step >> 32);
    voice.step_fraction = static_cast<uint32_t>(memo.step);
}

}  // namespace

void update_voice(Mixer& mixer, ChannelState& channel, const XmSample& sample, bool linear, int32_t global_volume) {
    uint8_t requests = channel.update_flags;
    if (channel.period + channel.period_offset == 0) requests &= ~update_frequency;
    if (requests & update_trigger) trigger(mixer, channel, requests & update_silent_start ? empty_sample : sample);
    MixVoice& voice = *channel.voice;
    const int32_t volume = channel.volume + channel.volume_offset;
    voice.envelope_ramp =
        !(requests & update_trigger) && volume == voice.seen_volume && channel.panning == voice.seen_panning;
    voice.seen_volume = volume;
    voice.seen_panning = channel.panning;
    if (requests & update_volume)
        apply_volume_request(channel, global_volume, mixer.profile == PlaybackProfile::tracker, voice);
    if (requests & update_panning) apply_panning_request(channel, mixer.profile, voice);
    if (requests & update_frequency) apply_frequency_request(mixer, channel, linear, voice);
    if (requests & update_restart) {
        voice.position = 0;
        voice.position_fraction = 0;
        voice.start_offset = 0;
    }
}

}  // namespace nolv::xm::detail
