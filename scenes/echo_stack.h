#pragma once
// Sixteen translucent layers of black squares, each showing the scalar field
// of one of the last sixteen rendered frames, so every change of the field
// trails back through the stack. A sum-of-sines plasma crossfades into the
// interference of three moving point sources.
#include <cstdint>

constexpr int ECHO_GRID = 55;  // cells per side
constexpr int ECHO_FIELD_SIZE = ECHO_GRID * ECHO_GRID;
constexpr int ECHO_LAYERS = 16;  // fields kept in the history

void init_echo_stack();
void render_echo_stack(float p);
// This frame's field into the history, as render_echo_stack makes it, without drawing.
void advance_echo_stack(float p);
// A frame whose field no drawn frame will show (at least ECHO_LAYERS
// frames of this scene come before the next drawn one, and those overwrite
// its slot): the history only moves on by one slot.
void pass_over_echo_stack();
void release_echo_stack();
// The GL work of a frame at p over the history as it stands, without
// computing a field or moving the history on: start-up runs it so the
// driver has met the scene's drawing state before its first frame.
void rehearse_echo_stack(float p);

// The two field generators; both add w times their pattern into field
// (ECHO_FIELD_SIZE values, row-major) and leave it alone when w < 0.001.
void add_plasma_field(float p, float w, float* field);
void add_ripple_field(float p, float w, float* field);

// Read-only views for tests: the history slot k (0..15, null before the
// initialiser) and the frame counter that picks the slot written next.
const float* echo_field(int slot);
std::int32_t echo_frame_counter();
