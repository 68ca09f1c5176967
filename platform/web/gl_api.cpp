// The GL 1.1 entry points of the web build's layer. Each either runs at
// once or, between glNewList and glEndList, is recorded into the list and
// runs when the list is called.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/web/gl_context.h"

GlMatrix gl_identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

GlMatrix gl_multiply(const GlMatrix& a, const GlMatrix& b) {
    GlMatrix r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[col * 4 + k];
            r[col * 4 + row] = sum;
        }
    return r;
}

void gl_transform(const GlMatrix& m, const float in[4], float out[4]) {
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
}

GlContext& gl_context() {
    static GlContext context;  // the page's one canvas
    return context;
}

std::vector<GlMatrix>& GlContext::current_stack() {
    switch (state.matrix_mode) {
    case GL_PROJECTION: return projection;
    case GL_TEXTURE: return texture;
    default: return modelview;
    }
}

namespace {
GlContext& gl() { return gl_context(); }

bool compiling() { return gl().compiling != 0; }
bool executing() { return gl().compiling == 0 || gl().compile_mode == GL_COMPILE_AND_EXECUTE; }

GlDisplayList& open_list() { return gl().lists[gl().compiling]; }

void record(GlListOp::Code code, GLenum a = 0, GLenum b = 0, float f0 = 0, float f1 = 0, float f2 = 0, float f3 = 0) {
    GlListOp op;
    op.code = code;
    op.a = a, op.b = b;
    op.f[0] = f0, op.f[1] = f1, op.f[2] = f2, op.f[3] = f3;
    open_list().ops.push_back(op);
}

void record_matrix(GlListOp::Code code, const GlMatrix& m) {
    GlDisplayList& list = open_list();
    GlListOp op;
    op.code = code;
    op.extra = std::uint32_t(list.matrices.size());
    list.matrices.push_back(m);
    list.ops.push_back(op);
}

// A state change ends nothing drawn so far: every glEnd draws its batch.
void mult(const GlMatrix& m) {
    if (compiling()) record_matrix(GlListOp::MULT_MATRIX, m);
    if (executing()) gl_exec_mult_matrix(gl(), m);
}

GlMatrix rotation(float angle, float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    GlMatrix m = gl_identity();
    if (length == 0) return m;
    x /= length, y /= length, z /= length;
    const float radians = angle * float(M_PI / 180.0);
    const float c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    m[0] = t * x * x + c, m[4] = t * x * y - s * z, m[8] = t * x * z + s * y;
    m[1] = t * x * y + s * z, m[5] = t * y * y + c, m[9] = t * y * z - s * x;
    m[2] = t * x * z - s * y, m[6] = t * y * z + s * x, m[10] = t * z * z + c;
    return m;
}

bool* capability(GlAttributes& s, GLenum cap) {
    switch (cap) {
    case GL_BLEND: return &s.blend;
    case GL_DEPTH_TEST: return &s.depth_test;
    case GL_CULL_FACE: return &s.cull_face;
    case GL_LIGHTING: return &s.lighting;
    case GL_NORMALIZE: return &s.normalize;
    case GL_FOG: return &s.fog;
    case GL_TEXTURE_2D: return &s.texture_2d;
    case GL_POINT_SMOOTH: return &s.point_smooth;
    case GL_LINE_SMOOTH: return &s.line_smooth;
    case GL_COLOR_MATERIAL: return &s.colour_material;
    default:
        if (cap >= GL_LIGHT0 && cap <= GL_LIGHT7) return &s.lights[cap - GL_LIGHT0].enabled;
        return nullptr;
    }
}

void set_colour(float r, float g, float b, float a) {
    if (compiling()) record(GlListOp::COLOUR, 0, 0, r, g, b, a);
    if (!executing()) return;
    float* c = gl().state.colour;
    c[0] = r, c[1] = g, c[2] = b, c[3] = a;
}

void vertex(float x, float y, float z) {
    if (compiling()) record(GlListOp::VERTEX, 0, 0, x, y, z);
    if (executing()) gl_exec_vertex(gl(), x, y, z);
}
}  // namespace

// ---- execution of recorded calls ----

void gl_exec_enable(GlContext& c, GLenum cap, bool on) {
    if (bool* flag = capability(c.state, cap)) *flag = on;
}

void gl_exec_mult_matrix(GlContext& c, const GlMatrix& m) { c.current_matrix() = gl_multiply(c.current_matrix(), m); }

void gl_exec_call_list(GlContext& c, GLuint list) {
    if (list == 0 || list >= c.lists.size() || c.call_depth > 64) return;
    const GlDisplayList& l = c.lists[list];
    ++c.call_depth;
    for (const GlListOp& op : l.ops) gl_exec_op(c, l, op);
    --c.call_depth;
}

void gl_exec_raster_pos(GlContext& c, float x, float y, float z) {
    const float object[4] = {x, y, z, 1};
    float eye[4], clip[4];
    gl_transform(c.modelview.back(), object, eye);
    gl_transform(c.projection.back(), eye, clip);
    c.raster_valid = clip[3] > 0;
    if (!c.raster_valid) return;
    const int* v = c.state.viewport;
    c.raster[0] = float(v[0]) + (clip[0] / clip[3] + 1) * 0.5f * float(v[2]);
    c.raster[1] = float(v[1]) + (clip[1] / clip[3] + 1) * 0.5f * float(v[3]);
    c.raster[2] = clip[2] / clip[3];
    std::copy(c.state.colour, c.state.colour + 4, c.raster_colour);
    c.raster_uv[0] = c.state.uv[0], c.raster_uv[1] = c.state.uv[1];
    c.raster_fog_distance = std::fabs(eye[2] / eye[3]);
}

// The set bits of the bitmap as runs of pixels in window space.
void gl_exec_bitmap(GlContext& c, const GlBitmapData& b) {
    if (c.raster_valid && b.width > 0 && b.height > 0) {
        std::vector<float>& runs = c.bitmap_runs;
        runs.clear();
        const int row_bytes = (b.width + 7) / 8;
        const float x0 = std::floor(c.raster[0] - b.x_origin), y0 = std::floor(c.raster[1] - b.y_origin);
        for (int row = 0; row < b.height; ++row) {
            int start = -1;
            for (int col = 0; col <= b.width; ++col) {
                const bool set =
                    col < b.width && (b.bits[std::size_t(row) * row_bytes + col / 8] & (0x80 >> (col % 8))) != 0;
                if (set && start < 0) start = col;
                if (!set && start >= 0) {
                    const float r[4] = {x0 + float(start), y0 + float(row), float(col - start), 1};
                    runs.insert(runs.end(), r, r + 4);
                    start = -1;
                }
            }
        }
        if (!runs.empty()) gl_draw_window_rectangles(c, runs.data(), int(runs.size() / 4));
    }
    c.raster[0] += b.x_move;
    c.raster[1] += b.y_move;
}

void gl_exec_fog(GlContext& c, GLenum name, const float* v) {
    GlAttributes& s = c.state;
    switch (name) {
    case GL_FOG_MODE: s.fog_mode = GLenum(v[0]); break;
    case GL_FOG_DENSITY: s.fog_density = v[0]; break;
    case GL_FOG_START: s.fog_start = v[0]; break;
    case GL_FOG_END: s.fog_end = v[0]; break;
    case GL_FOG_COLOR: std::copy(v, v + 4, s.fog_colour); break;
    default: break;
    }
}

void gl_exec_light(GlContext& c, GLenum light, GLenum name, const float* v) {
    if (light < GL_LIGHT0 || light > GL_LIGHT7) return;
    GlLight& l = c.state.lights[light - GL_LIGHT0];
    switch (name) {
    case GL_AMBIENT: std::copy(v, v + 4, l.ambient); break;
    case GL_DIFFUSE: std::copy(v, v + 4, l.diffuse); break;
    case GL_SPECULAR: std::copy(v, v + 4, l.specular); break;
    case GL_POSITION: gl_transform(c.modelview.back(), v, l.position); break;
    case GL_CONSTANT_ATTENUATION: l.attenuation[0] = v[0]; break;
    case GL_LINEAR_ATTENUATION: l.attenuation[1] = v[0]; break;
    case GL_QUADRATIC_ATTENUATION: l.attenuation[2] = v[0]; break;
    default: break;
    }
}

void gl_exec_material(GlContext& c, GLenum name, const float* v) {
    GlMaterial& m = c.state.material;
    switch (name) {
    case GL_AMBIENT: std::copy(v, v + 4, m.ambient); break;
    case GL_DIFFUSE: std::copy(v, v + 4, m.diffuse); break;
    case GL_AMBIENT_AND_DIFFUSE:
        std::copy(v, v + 4, m.ambient);
        std::copy(v, v + 4, m.diffuse);
        break;
    case GL_SPECULAR: std::copy(v, v + 4, m.specular); break;
    case GL_EMISSION: std::copy(v, v + 4, m.emission); break;
    case GL_SHININESS: m.shininess = v[0]; break;
    default: break;
    }
}

void gl_exec_op(GlContext& c, const GlDisplayList& list, const GlListOp& op) {
    GlAttributes& s = c.state;
    const float* f = op.f;
    switch (op.code) {
    case GlListOp::ENABLE: gl_exec_enable(c, op.a, true); break;
    case GlListOp::DISABLE: gl_exec_enable(c, op.a, false); break;
    case GlListOp::BLEND_FUNC: s.blend_source = op.a, s.blend_destination = op.b; break;
    case GlListOp::DEPTH_MASK: s.depth_write = op.a != 0; break;
    case GlListOp::DEPTH_FUNC: s.depth_function = op.a; break;
    case GlListOp::SHADE_MODEL: s.shade_model = op.a; break;
    case GlListOp::POINT_SIZE: s.point_size = f[0]; break;
    case GlListOp::LINE_WIDTH: s.line_width = f[0]; break;
    case GlListOp::PUSH_ATTRIB: c.attribute_stack.push_back(s); break;
    case GlListOp::POP_ATTRIB:
        if (!c.attribute_stack.empty()) {
            s = c.attribute_stack.back();
            c.attribute_stack.pop_back();
            webgl_viewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
        }
        break;
    case GlListOp::MATRIX_MODE: s.matrix_mode = op.a; break;
    case GlListOp::LOAD_IDENTITY: c.current_matrix() = gl_identity(); break;
    case GlListOp::LOAD_MATRIX: c.current_matrix() = list.matrices[op.extra]; break;
    case GlListOp::MULT_MATRIX: gl_exec_mult_matrix(c, list.matrices[op.extra]); break;
    case GlListOp::PUSH_MATRIX: c.current_stack().push_back(c.current_matrix()); break;
    case GlListOp::POP_MATRIX:
        if (c.current_stack().size() > 1) c.current_stack().pop_back();
        break;
    case GlListOp::BEGIN: gl_exec_begin(c, op.a); break;
    case GlListOp::END: gl_exec_end(c); break;
    case GlListOp::VERTEX: gl_exec_vertex(c, f[0], f[1], f[2]); break;
    case GlListOp::COLOUR: std::copy(f, f + 4, s.colour); break;
    case GlListOp::NORMAL: std::copy(f, f + 3, s.normal); break;
    case GlListOp::TEXCOORD: s.uv[0] = f[0], s.uv[1] = f[1]; break;
    case GlListOp::RASTER_POS: gl_exec_raster_pos(c, f[0], f[1], f[2]); break;
    case GlListOp::BITMAP: gl_exec_bitmap(c, list.bitmaps[op.extra]); break;
    case GlListOp::CALL_LIST: gl_exec_call_list(c, op.a); break;
    case GlListOp::CALL_LIST_OFFSET: gl_exec_call_list(c, s.list_base + op.a); break;
    case GlListOp::LIST_BASE: s.list_base = op.a; break;
    case GlListOp::FOG: gl_exec_fog(c, op.a, f); break;
    case GlListOp::FOG_COLOUR: gl_exec_fog(c, GL_FOG_COLOR, f); break;
    case GlListOp::LIGHT: gl_exec_light(c, op.a, op.b, f); break;
    case GlListOp::MATERIAL: gl_exec_material(c, op.b, f); break;
    case GlListOp::LIGHT_MODEL: std::copy(f, f + 4, s.light_model_ambient); break;
    case GlListOp::BIND_TEXTURE: s.bound_texture = op.a; break;
    case GlListOp::CLEAR:
        // The depth mask holds for clears too.
        webgl_clear((op.a & GL_COLOR_BUFFER_BIT) != 0, (op.a & GL_DEPTH_BUFFER_BIT) != 0 && s.depth_write,
                    s.clear_colour);
        break;
    case GlListOp::CLEAR_COLOUR: std::copy(f, f + 4, s.clear_colour); break;
    case GlListOp::VIEWPORT:
        s.viewport[0] = int(f[0]), s.viewport[1] = int(f[1]), s.viewport[2] = int(f[2]), s.viewport[3] = int(f[3]);
        webgl_viewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
        break;
    }
}

// Runs op now (outside a list, or compiling and executing) and records it
// while a list is open.
static void dispatch(const GlListOp& op) {
    if (compiling()) open_list().ops.push_back(op);
    if (executing()) {
        static const GlDisplayList none;
        gl_exec_op(gl(), none, op);
    }
}

static void simple(GlListOp::Code code, GLenum a = 0, GLenum b = 0, float f0 = 0, float f1 = 0, float f2 = 0,
                   float f3 = 0) {
    GlListOp op;
    op.code = code;
    op.a = a, op.b = b;
    op.f[0] = f0, op.f[1] = f1, op.f[2] = f2, op.f[3] = f3;
    dispatch(op);
}

extern "C" {
void glEnable(GLenum cap) { simple(GlListOp::ENABLE, cap); }
void glDisable(GLenum cap) { simple(GlListOp::DISABLE, cap); }
GLboolean glIsEnabled(GLenum cap) {
    const bool* flag = capability(gl().state, cap);
    return flag && *flag ? GL_TRUE : GL_FALSE;
}
void glHint(GLenum, GLenum) {}
void glBlendFunc(GLenum sfactor, GLenum dfactor) { simple(GlListOp::BLEND_FUNC, sfactor, dfactor); }
void glDepthMask(GLboolean flag) { simple(GlListOp::DEPTH_MASK, flag); }
void glDepthFunc(GLenum func) { simple(GlListOp::DEPTH_FUNC, func); }
void glShadeModel(GLenum mode) { simple(GlListOp::SHADE_MODEL, mode); }
void glPointSize(GLfloat size) { simple(GlListOp::POINT_SIZE, 0, 0, size); }
void glLineWidth(GLfloat width) { simple(GlListOp::LINE_WIDTH, 0, 0, width); }
void glPushAttrib(GLbitfield) { simple(GlListOp::PUSH_ATTRIB); }
void glPopAttrib() { simple(GlListOp::POP_ATTRIB); }
void glPushClientAttrib(GLbitfield) {}
void glPopClientAttrib() {}
void glPixelStorei(GLenum pname, GLint param) {
    if (pname == GL_UNPACK_ALIGNMENT) gl().unpack_alignment = param;
}
void glGetFloatv(GLenum pname, GLfloat* params) {
    GlContext& c = gl();
    switch (pname) {
    case GL_MODELVIEW_MATRIX: std::copy(c.modelview.back().begin(), c.modelview.back().end(), params); break;
    case GL_PROJECTION_MATRIX: std::copy(c.projection.back().begin(), c.projection.back().end(), params); break;
    case GL_CURRENT_COLOR: std::copy(c.state.colour, c.state.colour + 4, params); break;
    case GL_LINE_WIDTH: params[0] = c.state.line_width; break;
    case GL_POINT_SIZE: params[0] = c.state.point_size; break;
    default: break;
    }
}
void glGetIntegerv(GLenum pname, GLint* params) {
    if (pname == GL_VIEWPORT) std::copy(gl().state.viewport, gl().state.viewport + 4, params);
}
const GLubyte* glGetString(GLenum name) {
    switch (name) {
    case GL_VENDOR: return reinterpret_cast<const GLubyte*>("Nolvemarisca");
    case GL_RENDERER: return reinterpret_cast<const GLubyte*>("GL 1.1 over WebGL 2");
    case GL_VERSION: return reinterpret_cast<const GLubyte*>("1.1");
    default: return reinterpret_cast<const GLubyte*>("");
    }
}
GLenum glGetError() { return GL_NO_ERROR; }
void glFlush() {}
void glFinish() { webgl_finish(); }

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    simple(GlListOp::VIEWPORT, 0, 0, float(x), float(y), float(width), float(height));
}
void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) { simple(GlListOp::CLEAR_COLOUR, 0, 0, r, g, b, a); }
void glClear(GLbitfield mask) { simple(GlListOp::CLEAR, mask); }
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum, GLenum, GLvoid* pixels) {
    webgl_read_pixels(x, y, width, height, static_cast<std::uint8_t*>(pixels));
}

void glMatrixMode(GLenum mode) { simple(GlListOp::MATRIX_MODE, mode); }
void glLoadIdentity() { simple(GlListOp::LOAD_IDENTITY); }
void glLoadMatrixf(const GLfloat* m) {
    GlMatrix matrix;
    std::copy(m, m + 16, matrix.begin());
    if (compiling()) record_matrix(GlListOp::LOAD_MATRIX, matrix);
    if (executing()) gl().current_matrix() = matrix;
}
void glMultMatrixf(const GLfloat* m) {
    GlMatrix matrix;
    std::copy(m, m + 16, matrix.begin());
    mult(matrix);
}
void glPushMatrix() { simple(GlListOp::PUSH_MATRIX); }
void glPopMatrix() { simple(GlListOp::POP_MATRIX); }
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    GlMatrix m = gl_identity();
    m[12] = x, m[13] = y, m[14] = z;
    mult(m);
}
void glTranslated(GLdouble x, GLdouble y, GLdouble z) { glTranslatef(float(x), float(y), float(z)); }
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { mult(rotation(angle, x, y, z)); }
void glScalef(GLfloat x, GLfloat y, GLfloat z) {
    GlMatrix m = gl_identity();
    m[0] = x, m[5] = y, m[10] = z;
    mult(m);
}
void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    GlMatrix m = gl_identity();
    m[0] = float(2 / (r - l)), m[5] = float(2 / (t - b)), m[10] = float(-2 / (f - n));
    m[12] = float(-(r + l) / (r - l)), m[13] = float(-(t + b) / (t - b)), m[14] = float(-(f + n) / (f - n));
    mult(m);
}
void glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    GlMatrix m{};
    m[0] = float(2 * n / (r - l)), m[5] = float(2 * n / (t - b));
    m[8] = float((r + l) / (r - l)), m[9] = float((t + b) / (t - b)), m[10] = float(-(f + n) / (f - n)), m[11] = -1;
    m[14] = float(-2 * f * n / (f - n));
    mult(m);
}

void glBegin(GLenum mode) { simple(GlListOp::BEGIN, mode); }
void glEnd() { simple(GlListOp::END); }
void glVertex2f(GLfloat x, GLfloat y) { vertex(x, y, 0); }
void glVertex2d(GLdouble x, GLdouble y) { vertex(float(x), float(y), 0); }
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { vertex(x, y, z); }
void glVertex3fv(const GLfloat* v) { vertex(v[0], v[1], v[2]); }
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) { vertex(float(x), float(y), float(z)); }
void glVertex3dv(const GLdouble* v) { vertex(float(v[0]), float(v[1]), float(v[2])); }
void glColor3f(GLfloat r, GLfloat g, GLfloat b) { set_colour(r, g, b, 1); }
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { set_colour(r, g, b, a); }
void glColor4fv(const GLfloat* v) { set_colour(v[0], v[1], v[2], v[3]); }
void glColor3ub(GLubyte r, GLubyte g, GLubyte b) { set_colour(r / 255.0f, g / 255.0f, b / 255.0f, 1); }
void glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    set_colour(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}
void glNormal3f(GLfloat x, GLfloat y, GLfloat z) { simple(GlListOp::NORMAL, 0, 0, x, y, z); }
void glNormal3fv(const GLfloat* v) { glNormal3f(v[0], v[1], v[2]); }
void glTexCoord2f(GLfloat s, GLfloat t) { simple(GlListOp::TEXCOORD, 0, 0, s, t); }
void glRasterPos2f(GLfloat x, GLfloat y) { simple(GlListOp::RASTER_POS, 0, 0, x, y, 0); }
void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove,
              const GLubyte* bitmap) {
    GlBitmapData data;
    data.width = width, data.height = height;
    data.x_origin = xorig, data.y_origin = yorig, data.x_move = xmove, data.y_move = ymove;
    const int row_bytes = (width + 7) / 8;
    const int alignment = std::max(1, gl().unpack_alignment);
    const int stride = (row_bytes + alignment - 1) / alignment * alignment;
    data.bits.resize(std::size_t(row_bytes) * std::max(0, height));
    for (int row = 0; bitmap && row < height; ++row)
        std::memcpy(&data.bits[std::size_t(row) * row_bytes], bitmap + std::size_t(row) * stride, row_bytes);
    if (compiling()) {
        GlDisplayList& list = open_list();
        GlListOp op;
        op.code = GlListOp::BITMAP;
        op.extra = std::uint32_t(list.bitmaps.size());
        list.bitmaps.push_back(data);
        list.ops.push_back(op);
    }
    if (executing()) gl_exec_bitmap(gl(), data);
}

GLuint glGenLists(GLsizei range) {
    GlContext& c = gl();
    const GLuint first = GLuint(c.lists.size());
    c.lists.resize(c.lists.size() + std::size_t(std::max(0, range)));
    return range > 0 ? first : 0;
}
void glDeleteLists(GLuint list, GLsizei range) {
    GlContext& c = gl();
    for (GLuint i = list; i < list + GLuint(std::max(0, range)) && i < c.lists.size(); ++i)
        c.lists[i] = GlDisplayList();
}
GLboolean glIsList(GLuint list) { return list < gl().lists.size() && gl().lists[list].defined ? GL_TRUE : GL_FALSE; }
void glNewList(GLuint list, GLenum mode) {
    GlContext& c = gl();
    if (list == 0 || c.compiling != 0) return;
    if (list >= c.lists.size()) c.lists.resize(list + 1);
    c.lists[list] = GlDisplayList();
    c.lists[list].defined = true;
    c.compiling = list;
    c.compile_mode = mode;
}
void glEndList() { gl().compiling = 0; }
void glCallList(GLuint list) { simple(GlListOp::CALL_LIST, list); }
void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
    for (GLsizei i = 0; i < n; ++i) {
        GLuint name = 0;
        switch (type) {
        case GL_UNSIGNED_BYTE: name = static_cast<const GLubyte*>(lists)[i]; break;
        case GL_BYTE: name = GLuint(static_cast<const GLbyte*>(lists)[i]); break;
        case GL_UNSIGNED_SHORT: name = static_cast<const GLushort*>(lists)[i]; break;
        case GL_UNSIGNED_INT: name = static_cast<const GLuint*>(lists)[i]; break;
        case GL_INT: name = GLuint(static_cast<const GLint*>(lists)[i]); break;
        default: return;
        }
        // The base is added when the call runs, also inside a list.
        if (compiling()) record(GlListOp::CALL_LIST_OFFSET, name);
        if (executing()) gl_exec_call_list(gl(), gl().state.list_base + name);
    }
}
void glListBase(GLuint base) { simple(GlListOp::LIST_BASE, base); }

void glFogf(GLenum pname, GLfloat param) { simple(GlListOp::FOG, pname, 0, param); }
void glFogi(GLenum pname, GLint param) { simple(GlListOp::FOG, pname, 0, float(param)); }
void glFogfv(GLenum pname, const GLfloat* params) {
    if (pname == GL_FOG_COLOR)
        simple(GlListOp::FOG_COLOUR, 0, 0, params[0], params[1], params[2], params[3]);
    else
        glFogf(pname, params[0]);
}
void glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
    const int count = pname == GL_SPOT_DIRECTION ? 3 : (pname >= GL_SPOT_EXPONENT ? 1 : 4);
    GlListOp op;
    op.code = GlListOp::LIGHT;
    op.a = light, op.b = pname;
    std::copy(params, params + count, op.f);
    if (pname == GL_POSITION && count == 4) {
        // Positions take the model-view in force when they are given.
        if (compiling()) open_list().ops.push_back(op);
        if (executing()) gl_exec_light(gl(), light, pname, params);
        return;
    }
    dispatch(op);
}
void glLightf(GLenum light, GLenum pname, GLfloat param) { glLightfv(light, pname, &param); }
void glLightModelfv(GLenum pname, const GLfloat* params) {
    if (pname == GL_LIGHT_MODEL_AMBIENT)
        simple(GlListOp::LIGHT_MODEL, 0, 0, params[0], params[1], params[2], params[3]);
}
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
    GlListOp op;
    op.code = GlListOp::MATERIAL;
    op.a = face, op.b = pname;
    std::copy(params, params + (pname == GL_SHININESS ? 1 : 4), op.f);
    dispatch(op);
}
void glMaterialf(GLenum face, GLenum pname, GLfloat param) { glMaterialfv(face, pname, &param); }
}
