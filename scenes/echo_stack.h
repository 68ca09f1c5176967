#pragma once
// Sixteen translucent layers of black squares, each showing the scalar field
// of one of the last sixteen rendered frames, so every change of the field
// trails back through the stack. A sum-of-sines plasma crossfades into the
// interference of three moving point sources.
#include <cstdint>
#include <vector>

#include "scenes/scene.h"

constexpr int ECHO_GRID = 55;  // cells per side
constexpr int ECHO_FIELD_SIZE = ECHO_GRID * ECHO_GRID;
constexpr int ECHO_LAYERS = 16;  // fields kept in the history

class EchoStack final : public Scene {
public:
    // Sixteen zero fields.
    void init() override;
    void render(float p) override;
    // This frame's field into the history, as render makes it, without drawing.
    void advance(float p) override;
    // A frame whose field no drawn frame will show (at least ECHO_LAYERS
    // frames of this scene come before the next drawn one, and those
    // overwrite its slot): the history only moves on by one slot.
    void pass_over() override;
    // The drawing of a frame at p over the history as it stands, without
    // computing a field or moving the history on.
    void rehearse(float p) override;
    void release() override;

    // History slot k (0..15, null before init) and the frame counter that
    // picks the slot written next (it counts every frame of the run).
    const float* field(int slot) const;
    std::int32_t frame_counter() const { return field_frame_counter_; }

private:
    bool ready() const { return field_history_.size() == ECHO_LAYERS; }
    void advance_field_history(float p);
    void draw_field_layers(float p, float fade) const;

    // One field per rendered frame, reused round-robin.
    std::vector<std::vector<float>> field_history_;
    std::int32_t field_frame_counter_ = 0;
};

// The two field generators; both add w times their pattern into field
// (ECHO_FIELD_SIZE values, row-major) and leave it alone when w < 0.001.
void add_plasma_field(float p, float w, float* field);
void add_ripple_field(float p, float w, float* field);
