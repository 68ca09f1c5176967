#pragma once
// The state of the web build's GL 1.1 layer: what glEnable, the matrix
// stacks, the current vertex attributes, lights, fog and display lists
// hold, as one context (the page has one canvas).
#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/web/gl_backend.h"

using GlMatrix = std::array<float, 16>;  // column-major, as GL stores it

GlMatrix gl_identity();
GlMatrix gl_multiply(const GlMatrix& a, const GlMatrix& b);
void gl_transform(const GlMatrix& m, const float in[4], float out[4]);

struct GlLight {
    bool enabled = false;
    float ambient[4] = {0, 0, 0, 1};
    float diffuse[4] = {0, 0, 0, 1};
    float specular[4] = {0, 0, 0, 1};
    float position[4] = {0, 0, 1, 0};  // eye space
    float attenuation[3] = {1, 0, 0};
};

struct GlMaterial {
    float ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 1};
    float specular[4] = {0, 0, 0, 1};
    float emission[4] = {0, 0, 0, 1};
    float shininess = 0;
};

// Everything glPushAttrib can save (the layer saves it all whatever the mask).
struct GlAttributes {
    bool blend = false, depth_test = false, depth_write = true, cull_face = false, lighting = false, normalize = false,
         fog = false, texture_2d = false, point_smooth = false, line_smooth = false, colour_material = false;
    GLenum blend_source = GL_ONE, blend_destination = GL_ZERO, depth_function = GL_LESS;
    GLenum shade_model = GL_SMOOTH;
    float point_size = 1, line_width = 1;
    GLenum fog_mode = GL_EXP;
    float fog_density = 1, fog_start = 0, fog_end = 1;
    float fog_colour[4] = {0, 0, 0, 0};
    float clear_colour[4] = {0, 0, 0, 0};
    GlLight lights[8];
    GlMaterial material;
    float light_model_ambient[4] = {0.2f, 0.2f, 0.2f, 1};
    GLenum matrix_mode = GL_MODELVIEW;
    GLuint list_base = 0;
    GLuint bound_texture = 0;
    int viewport[4] = {0, 0, 0, 0};
    float colour[4] = {1, 1, 1, 1};
    float normal[3] = {0, 0, 1};
    float uv[2] = {0, 0};
};

// One recorded call of a display list.
struct GlListOp {
    enum Code : std::uint8_t {
        ENABLE,
        DISABLE,
        BLEND_FUNC,
        DEPTH_MASK,
        DEPTH_FUNC,
        SHADE_MODEL,
        POINT_SIZE,
        LINE_WIDTH,
        PUSH_ATTRIB,
        POP_ATTRIB,
        MATRIX_MODE,
        LOAD_IDENTITY,
        LOAD_MATRIX,
        MULT_MATRIX,
        PUSH_MATRIX,
        POP_MATRIX,
        BEGIN,
        END,
        VERTEX,
        COLOUR,
        NORMAL,
        TEXCOORD,
        RASTER_POS,
        BITMAP,
        CALL_LIST,
        CALL_LIST_OFFSET,
        LIST_BASE,
        FOG,
        FOG_COLOUR,
        LIGHT,
        MATERIAL,
        LIGHT_MODEL,
        BIND_TEXTURE,
        CLEAR,
        CLEAR_COLOUR,
        VIEWPORT,
    };
    Code code;
    GLenum a = 0, b = 0;
    float f[4] = {0, 0, 0, 0};
    std::uint32_t extra = 0;  // index into the list's floats or bitmaps
};

struct GlBitmapData {
    int width = 0, height = 0;
    float x_origin = 0, y_origin = 0, x_move = 0, y_move = 0;
    std::vector<std::uint8_t> bits;  // rows bottom up, one byte aligned rows
};

struct GlDisplayList {
    bool defined = false;
    std::vector<GlListOp> ops;
    std::vector<GlMatrix> matrices;
    std::vector<GlBitmapData> bitmaps;
};

struct GlClientArray {
    bool enabled = false;
    GLint size = 4;
    GLenum type = GL_FLOAT;
    GLsizei stride = 0;
    const GLvoid* pointer = nullptr;
};

// A vertex after the model-view, lighting and projection.
struct GlProcessedVertex {
    float clip[4];
    float colour[4];
    float fog_distance;
    float uv[2];
};

struct GlContext {
    GlAttributes state;
    std::vector<GlAttributes> attribute_stack;
    std::vector<GlMatrix> modelview{gl_identity()}, projection{gl_identity()}, texture{gl_identity()};

    // glBegin to glEnd
    bool in_begin = false;
    GLenum primitive = GL_POINTS;
    std::vector<GlProcessedVertex> primitive_vertices;
    std::vector<WebGlVertex> batch;  // reused for every draw
    std::vector<float> bitmap_runs;  // reused for every glBitmap

    // display lists
    std::vector<GlDisplayList> lists{GlDisplayList()};  // list 0 is never used
    GLuint compiling = 0;
    GLenum compile_mode = GL_COMPILE;
    int call_depth = 0;

    // client arrays
    GlClientArray vertex_array, colour_array, normal_array, uv_array;

    // raster position (window coordinates, depth in normalised device
    // coordinates) with the colour, texture coordinates and fog distance
    // its bitmaps are drawn in
    float raster[3] = {0, 0, 0};
    bool raster_valid = true;
    float raster_colour[4] = {1, 1, 1, 1};
    float raster_uv[2] = {0, 0};
    float raster_fog_distance = 0;

    std::vector<unsigned> textures{0};  // GL name to WebGL texture, 0 unused
    int unpack_alignment = 4;
    bool started = false;

    std::vector<GlMatrix>& current_stack();
    GlMatrix& current_matrix() { return current_stack().back(); }
};

GlContext& gl_context();

// Execution of what a display list may hold (gl_api.cpp).
void gl_exec_op(GlContext& gl, const GlDisplayList& list, const GlListOp& op);
void gl_exec_enable(GlContext& gl, GLenum cap, bool on);
void gl_exec_mult_matrix(GlContext& gl, const GlMatrix& m);
void gl_exec_call_list(GlContext& gl, GLuint list);
void gl_exec_bitmap(GlContext& gl, const GlBitmapData& bitmap);
void gl_exec_raster_pos(GlContext& gl, float x, float y, float z);
void gl_exec_fog(GlContext& gl, GLenum name, const float* values);
void gl_exec_light(GlContext& gl, GLenum light, GLenum name, const float* values);
void gl_exec_material(GlContext& gl, GLenum name, const float* values);

// The vertex pipeline (gl_vertices.cpp).
void gl_exec_begin(GlContext& gl, GLenum mode);
void gl_exec_vertex(GlContext& gl, float x, float y, float z);
void gl_exec_end(GlContext& gl);
void gl_flush_batch(GlContext& gl);
// Filled window-space rectangles (x, y, width, height each) in the raster
// position's colour, depth and texture coordinates, for glBitmap.
void gl_draw_window_rectangles(GlContext& gl, const float* rectangles, int count);
WebGlDrawState gl_draw_state(const GlContext& gl);
