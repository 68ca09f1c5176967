#include "scenes/echo_stack.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "toolkit/ramps.h"
#include "toolkit/square_vertices.h"
#include "toolkit/vec3.h"

namespace {
int history_slot(std::int32_t n) { return static_cast<int>(n % ECHO_LAYERS); }

// The cells of one layer as quads of half-size 1.5 times the field value.
void emit_layer(const float* field, int k) {
    constexpr float inv_grid = 0.0181818f;  // 1/55
    for (int i = 0; i < ECHO_GRID; ++i) {
        for (int j = 0; j < ECHO_GRID; ++j) {
            const Vec3 ctr(static_cast<float>(90.0f * (j * double(inv_grid) - 0.5f)),
                           static_cast<float>(90.0f * (i * double(inv_grid) - 0.5f)), static_cast<float>(15.0f * k));
            const float h = static_cast<float>(1.5f * double(field[i * ECHO_GRID + j]));
            emit_square_vertices(ctr, h);
        }
    }
}
}  // namespace

void add_plasma_field(float p, float w, float* field) {
    if (w < 0.001f) return;
    const float T = static_cast<float>(5.0f * double(p));
    const float u1 = static_cast<float>(11.0f * double(T));
    const float u2 = static_cast<float>(17.0f * double(T));
    const float u3 = static_cast<float>(18.0f * double(T));
    const float u4 = static_cast<float>(14.0f * double(T));
    for (int i = 0; i < ECHO_GRID; ++i) {
        const float r =
            static_cast<float>(0.25f * (std::cos(u1 - double(0.1f) * i) + std::sin(double(0.3f) * i + u2)) + 0.5f);
        for (int j = 0; j < ECHO_GRID; ++j) {
            field[i * ECHO_GRID + j] += static_cast<float>(
                0.5f * double(w) * (r + 0.125f * (std::sin(double(0.2f) * j + u4) + std::cos(double(0.23f) * j + u3))));
        }
    }
}

void add_ripple_field(float p, float w, float* field) {
    if (w < 0.001f) return;
    const double dp = p;
    const Vec3 middle(27.5f, 27.5f, 0.0f);
    const float reach = 82.5f;  // 55 cells times 1.5
    const Vec3 s1 = middle + Vec3(static_cast<float>(std::sin(11.0f * dp)),
                                  static_cast<float>(std::cos(15.0f * dp + double(0.4f))), 0) *
                                 reach;
    const Vec3 s2 = middle + Vec3(static_cast<float>(std::sin(5.0f * dp + 2.0f)),
                                  static_cast<float>(std::cos(25.0f * dp + double(0.4f))), 0) *
                                 reach;
    const Vec3 s3 =
        middle + Vec3(static_cast<float>(0.5f * (std::sin(5.0f * dp + 2.0f) + std::cos(11.0f * dp + 3.0f))),
                      static_cast<float>(0.5f * (std::cos(25.0f * dp + double(0.4f)) + std::sin(8.0f * dp + 2.0f))),
                      0) *
                     reach;
    const float scale = middle.length();  // 27.5 * sqrt(2)
    for (int i = 0; i < ECHO_GRID; ++i) {
        for (int j = 0; j < ECHO_GRID; ++j) {
            const Vec3 q(static_cast<float>(j), static_cast<float>(i), 0.0f);
            const float d1 = (q - s1).length() / scale;
            const float d2 = (q - s2).length() / scale;
            const float d3 = (q - s3).length() / scale;
            field[i * ECHO_GRID + j] += static_cast<float>(
                0.5f * double(w) * (1.0 - std::sin(double(1.570796f) * (double(d1) + d2 + 2.0 * d3))));
        }
    }
}

void EchoStack::init() { field_history_.assign(ECHO_LAYERS, std::vector<float>(ECHO_FIELD_SIZE, 0.0f)); }

namespace {
void set_echo_view(float p) {
    glLoadIdentity();
    gluLookAt(0, 0, static_cast<float>(70.0f * std::cos(18.0f * double(p)) - 160.0f), 0, 0, 0, 0, 1, 0);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}
}  // namespace

// This frame's field into the next slot of the history.
void EchoStack::advance_field_history(float p) {
    std::vector<float>& current = field_history_[history_slot(field_frame_counter_)];
    const float mix = linear_ramp(p, 0.4f, 0.6f);
    std::fill(current.begin(), current.end(), 0.0f);
    add_plasma_field(p, 1.0f - mix, current.data());
    add_ripple_field(p, mix, current.data());
    ++field_frame_counter_;
}

// The layers go to GL a few at a time: after each group a flush lets
// llvmpipe rasterise it on its threads while the next group is sent. The
// quads are independent primitives in the same order, so the picture is
// the same as with one glBegin/glEnd.
constexpr int layers_per_flush = 4;

void EchoStack::draw_field_layers(float p, float fade) const {
    glRotatef(static_cast<float>(40.0f * double(p) + 12.0f), 0.1f, 0.13f, 0.7f);
    for (int group = 0; group < ECHO_LAYERS; group += layers_per_flush) {
        glBegin(GL_QUADS);
        for (int k = group; k < group + layers_per_flush && k < ECHO_LAYERS; ++k) {
            glColor4f(0, 0, 0, static_cast<float>(0.2f * (1.0 + k * double(0.0625f)) * fade));
            // Layer 15 is the field of this frame, layer 0 the oldest.
            emit_layer(field_history_[history_slot(field_frame_counter_ + k)].data(), k);
        }
        glEnd();
        glFlush();
    }
}

void EchoStack::render(float p) {
    if (!ready()) return;
    const float fade = sine_hump(p, 0.0f, 1.0f, 6.0f);
    set_echo_view(p);
    advance_field_history(p);
    draw_field_layers(p, fade);
}

void EchoStack::advance(float p) {
    if (ready()) advance_field_history(p);
}

void EchoStack::pass_over() {
    if (ready()) ++field_frame_counter_;
}

void EchoStack::rehearse(float p) {
    if (!ready()) return;
    set_echo_view(p);
    draw_field_layers(p, sine_hump(p, 0.0f, 1.0f, 6.0f));
}

void EchoStack::release() {
    field_history_.clear();
    field_history_.shrink_to_fit();
}

const float* EchoStack::field(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(field_history_.size())) return nullptr;
    return field_history_[slot].data();
}
