#pragma once
// What the GL 1.1 layer (web/gl_*.cpp) hands to WebGL: batches of vertices
// already transformed, lit and widened into triangles, drawn under one
// state of blending, depth, fog and texture.
#include <cstdint>

// One vertex as the shader reads it. pos is in clip space. cover holds the
// vertex's pixel offsets for antialiasing: (across, along, half_width,
// half_length) for lines, (dx, dy, radius, -1) for round points (gl_vertices.cpp), and large
// half sizes (nothing to cover) for triangles.
struct WebGlVertex {
    float pos[4];
    float colour[4];
    float fog_distance;
    float uv[2];
    float cover[4];
};

struct WebGlDrawState {
    bool blend = false;
    unsigned blend_source = 1, blend_destination = 0;
    bool depth_test = false;
    bool depth_write = true;
    unsigned depth_function = 0x0201;  // GL_LESS
    int fog_mode = 0;                  // 0 off, 1 linear, 2 exp, 3 exp2
    float fog_start = 0, fog_end = 1, fog_density = 1;
    float fog_colour[3] = {0, 0, 0};
    unsigned texture = 0;  // 0: untextured
};

// The WebGL side (web/webgl.cpp); the canvas' context must be current.
bool webgl_start(int width, int height);
void webgl_draw_triangles(const WebGlDrawState& state, const WebGlVertex* vertices, int count);
void webgl_clear(bool colour, bool depth, const float clear_colour[4]);
void webgl_viewport(int x, int y, int width, int height);
unsigned webgl_create_texture();
void webgl_delete_texture(unsigned texture);
void webgl_texture_image(unsigned texture, int width, int height, const std::uint8_t* rgba, bool mipmaps);
void webgl_texture_parameter(unsigned texture, unsigned name, int value);
void webgl_read_pixels(int x, int y, int width, int height, std::uint8_t* rgba);
void webgl_finish();
