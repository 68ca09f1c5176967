// The software mixer: 64 voices (0..31 for the song channels, 32..63 their
// twins), interpolating mix into float stereo frames, conversion to 16 bits.
#pragma once

#include <cstdint>

#include "music/playback_profile.h"

namespace nolv::xm::detail {

struct XmSample;
struct ChannelState;

constexpr int mixer_voice_count = 64;
constexpr int twin_voice_offset = 32;

// MixVoice::direction
constexpr int32_t direction_forward = 1;
constexpr int32_t direction_backward = 2;

struct MixVoice {
    int32_t index;                                // own table position 0..63
    int32_t volume;                               // 0..127 from the last volume update (tracker: 0..32640)
    int32_t panning;                              // 0 left .. 255 right
    uint32_t start_offset;                        // frame the next trigger starts at (9xx)
    const XmSample* sample;                       // none = idle
    int32_t left_target, right_target;            // wanted levels 0..127 (tracker: 0..32640)
    uint32_t position;                            // integer frame
    uint32_t position_fraction;                   // units of 2^-32
    uint32_t step_integer, step_fraction;         // 32.32 frames per output frame
    int32_t direction;                            // direction_forward or direction_backward
    int32_t last_left_target, last_right_target;  // targets of the running ramp
    int32_t left_level, right_level;              // current levels * 256
    float left_increment, right_increment;        // per-frame gain change in a ramp
    int32_t ramp_frames_left;                     // 0 = no ramp
    // The channel's volume (with its offset) and panning at the last update,
    // and whether that update changed the levels by the envelopes, fadeout or
    // global volume alone, which ramp for envelope_ramp_length.
    int32_t seen_volume, seen_panning;
    int32_t envelope_ramp;
};

// How a voice reads between the frames of its sample. Linear is what the
// show plays; the others are choices for rendering (xmrender).
enum class Interpolation : int32_t {
    linear = 0,  // between the two frames around the position
    none,        // the frame at or before the position
    cubic,       // 4-point Catmull-Rom spline
    sinc,        // 8-tap Kaiser-windowed sinc
};

// One player's voices and the output rate they are stepped for. Voices
// 0..31 belong to song channels 0..31, 32..63 are their twins.
struct Mixer {
    MixVoice voices[mixer_voice_count];
    // Output frames per second; voice steps and tick lengths come from it.
    int32_t output_rate;
    // Length of a volume ramp in frames (128 at 44100 Hz) and its reciprocal.
    int32_t ramp_length;
    float ramp_length_reciprocal;
    // The ramp of a change that is not the channel's own (MixVoice::envelope_ramp).
    int32_t envelope_ramp_length;
    float envelope_ramp_length_reciprocal;
    Interpolation interpolation = Interpolation::linear;  // set_interpolation chooses another
    // The tracker profile swings the panning envelope at full resolution,
    // steps by the exact frequency and ramps for 0.9 ms (set_output_rate
    // reads it).
    PlaybackProfile profile = PlaybackProfile::show;
    // A voice's gain is its target / target_scale: 255 in the show profile,
    // 255 * 256 in the tracker profile, whose voice volumes and targets keep
    // 8 more bits so that the level stays proportional to the volume down
    // to volume 1 (set_output_rate sets both).
    double target_scale = 255.0;
    float inverse_target_scale = 1.0f / 255.0f;
    // The 32.32 step last worked out on each voice and the period, period
    // offset and table (linear or not) it was for. The frequency is a power
    // of two in the linear table, and most ticks ask again for the same
    // period, so it is worked out again only when one of them changes.
    struct FrequencyMemo {
        int32_t period;
        int32_t period_offset;
        bool linear;
        bool valid;
        uint64_t step;
    } frequency_memo[mixer_voice_count];
};

// Stores the output rate with its ramp length (by the profile) and reciprocal.
void set_output_rate(Mixer& mixer, int32_t rate);
// Chooses the interpolation (and builds what it needs, so the mixing thread
// never does).
void set_interpolation(Mixer& mixer, Interpolation interpolation);
// Zeroes the voice table; each voice gets its index and the forward direction.
void reset_voice_table(Mixer& mixer);

// Turns the channel's update requests into voice parameters; linear is the
// song's frequency table, global_volume the player's 0..64.
void update_voice(Mixer& mixer, ChannelState& channel, const XmSample& sample, bool linear, int32_t global_volume);

// Adds frames of all voices into interleaved float stereo at destination.
void mix_voices(Mixer& mixer, float* destination, int32_t frames);

// Float stereo to 16-bit stereo: nearest integer (ties to even), clipped.
void convert_block(int16_t* destination, const float* source, int32_t frames);

}  // namespace nolv::xm::detail
