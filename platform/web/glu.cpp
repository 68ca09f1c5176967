// GLU for the web build: the perspective and look-at matrices as GLU makes
// them, mipmapped textures (web/gl_textures.cpp), and a tessellator that
// replays the desktop's recordings of the same polygons.
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "platform/web/tessellation_replay.h"

namespace {
// Shared by the whole program. The pointer is borrowed, so the map must outlive the last
// gluTessEndPolygon call.
struct ReplayTable {
    const std::map<std::uint64_t, std::vector<TessellationEvent>>* replays = nullptr;
    int unmatched = 0;
};
ReplayTable& replay_table() {
    static ReplayTable table;
    return table;
}

// Narrows to float because GL/gl.h declares only glMultMatrixf. Elements are column-major: row r
// of column c is m[c * 4 + r].
void multiply_double(const double m[16]) {
    GLfloat f[16];
    for (int i = 0; i < 16; ++i) f[i] = GLfloat(m[i]);
    glMultMatrixf(f);
}
}  // namespace

// Keeps the _DATA and plain callbacks side by side; if both are set, both are called, the _DATA
// one first. The contours only serve to find the recording, while vertex_data supplies the
// pointers handed back.
struct GLUtesselator {
    void (*begin)(GLenum, void*) = nullptr;
    void (*vertex)(void*, void*) = nullptr;
    void (*end)(void*) = nullptr;
    void (*combine)(const GLdouble[3], void* [4], const GLfloat[4], void**, void*) = nullptr;
    void (*begin_plain)(GLenum) = nullptr;
    void (*vertex_plain)(void*) = nullptr;
    void (*end_plain)() = nullptr;
    void* polygon_data = nullptr;
    std::vector<std::vector<GlyphPoint>> contours;
    // One borrowed pointer per vertex, numbered across contours: after a first contour of 4
    // vertices, the next one starts at index 4.
    std::vector<void*> vertex_data;
};

void set_tessellation_replays(const std::map<std::uint64_t, std::vector<TessellationEvent>>* replays) {
    replay_table().replays = replays;
}

int unmatched_tessellations() { return replay_table().unmatched; }

extern "C" {
// fovy is the full vertical angle in degrees. With fovy 90, aspect 2, near 1 and far 3, the
// cotangent is 1, so m[0] = 0.5, m[5] = 1, m[10] = -2 and m[14] = -3.
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble z_near, GLdouble z_far) {
    const double radians = fovy / 2 * M_PI / 180;
    const double delta_z = z_far - z_near;
    const double sine = std::sin(radians);
    // Each of these would be a zero divisor below; returning leaves the current matrix as it was.
    if (delta_z == 0 || sine == 0 || aspect == 0) return;
    const double cotangent = std::cos(radians) / sine;
    double m[16] = {0};
    m[0] = cotangent / aspect;
    m[5] = cotangent;
    m[10] = -(z_far + z_near) / delta_z;
    m[11] = -1;
    m[14] = -2 * z_near * z_far / delta_z;
    multiply_double(m);
}

void gluLookAt(GLdouble eye_x, GLdouble eye_y, GLdouble eye_z, GLdouble center_x, GLdouble center_y, GLdouble center_z,
               GLdouble up_x, GLdouble up_y, GLdouble up_z) {
    float forward[3] = {float(center_x - eye_x), float(center_y - eye_y), float(center_z - eye_z)};
    float up[3] = {float(up_x), float(up_y), float(up_z)};
    auto normalize = [](float* v) {
        const float r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        // A zero vector, as forward is when eye and centre coincide, stays zero instead of turning
        // into NaN.
        if (r == 0) return;
        v[0] /= r, v[1] /= r, v[2] /= r;
    };
    auto cross = [](const float* a, const float* b, float* out) {
        out[0] = a[1] * b[2] - a[2] * b[1];
        out[1] = a[2] * b[0] - a[0] * b[2];
        out[2] = a[0] * b[1] - a[1] * b[0];
    };
    normalize(forward);
    float side[3];
    cross(forward, up, side);
    normalize(side);
    // Replaces the caller's up, which need not be at right angles to the view, by one
    // perpendicular to both side and forward.
    cross(side, forward, up);
    GLfloat m[16] = {side[0], up[0], -forward[0], 0, side[1], up[1], -forward[1], 0,
                     side[2], up[2], -forward[2], 0, 0,       0,     0,           1};
    glMultMatrixf(m);
    // Multiplied in last, so it acts on vertices first: they are moved relative to the eye, then
    // turned.
    glTranslated(-eye_x, -eye_y, -eye_z);
}

void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top) {
    glOrtho(left, right, bottom, top, -1, 1);
}

GLUtesselator* gluNewTess() { return new GLUtesselator; }
void gluDeleteTess(GLUtesselator* tess) { delete tess; }

// Each callback is cast back to the signature it is later called with, so it must really have that
// signature. A null callback switches that event off.
void gluTessCallback(GLUtesselator* tess, GLenum which, _GLUfuncptr callback) {
    switch (which) {
    case GLU_TESS_BEGIN: tess->begin_plain = reinterpret_cast<void (*)(GLenum)>(callback); break;
    case GLU_TESS_VERTEX: tess->vertex_plain = reinterpret_cast<void (*)(void*)>(callback); break;
    case GLU_TESS_END: tess->end_plain = reinterpret_cast<void (*)()>(callback); break;
    case GLU_TESS_BEGIN_DATA: tess->begin = reinterpret_cast<void (*)(GLenum, void*)>(callback); break;
    case GLU_TESS_VERTEX_DATA: tess->vertex = reinterpret_cast<void (*)(void*, void*)>(callback); break;
    case GLU_TESS_END_DATA: tess->end = reinterpret_cast<void (*)(void*)>(callback); break;
    case GLU_TESS_COMBINE_DATA:
        tess->combine =
            reinterpret_cast<void (*)(const GLdouble[3], void* [4], const GLfloat[4], void**, void*)>(callback);
        break;
    default: break;
    }
}

// Has no effect on the result: the recording is looked up by contours alone and already fixes the
// primitives.
void gluTessProperty(GLUtesselator*, GLenum, GLdouble) {}
void gluTessNormal(GLUtesselator*, GLdouble, GLdouble, GLdouble) {}

void gluTessBeginPolygon(GLUtesselator* tess, void* polygon_data) {
    tess->polygon_data = polygon_data;
    tess->contours.clear();
    tess->vertex_data.clear();
}
void gluTessBeginContour(GLUtesselator* tess) { tess->contours.emplace_back(); }
void gluTessVertex(GLUtesselator* tess, GLdouble coords[3], void* data) {
    if (tess->contours.empty()) tess->contours.emplace_back();
    tess->contours.back().push_back(GlyphPoint{coords[0], coords[1]});
    tess->vertex_data.push_back(data);
}
void gluTessEndContour(GLUtesselator*) {}

// The begin, vertex, end and combine callbacks all run inside this call, so the caller's vertex
// data must stay valid until it returns. A polygon without a recording triggers no callback and is
// only counted.
void gluTessEndPolygon(GLUtesselator* tess) {
    ReplayTable& table = replay_table();
    const auto* replays = table.replays;
    // The empty iterator only gives both branches one type; the test of replays below comes first,
    // so it is never compared.
    const auto found = replays ? replays->find(tessellation_key(tess->contours)) : decltype(replays->end()){};
    if (!replays || found == replays->end()) {
        ++table.unmatched;
        return;
    }
    void* data = tess->polygon_data;
    for (const TessellationEvent& e : found->second) {
        switch (e.kind) {
        case TessellationEvent::BEGIN:
            if (tess->begin) tess->begin(GLenum(e.value), data);
            if (tess->begin_plain) tess->begin_plain(GLenum(e.value));
            break;
        case TessellationEvent::END:
            if (tess->end) tess->end(data);
            if (tess->end_plain) tess->end_plain();
            break;
        case TessellationEvent::INPUT_VERTEX:
        case TessellationEvent::COMBINED_VERTEX: {
            void* vertex = nullptr;
            if (e.kind == TessellationEvent::INPUT_VERTEX) {
                if (e.value < 0 || std::size_t(e.value) >= tess->vertex_data.size()) break;
                vertex = tess->vertex_data[std::size_t(e.value)];
            } else if (tess->combine) {
                // Combine gets no neighbours or weights here, so it must build the vertex from the
                // position alone and not follow these null pointers.
                void* none[4] = {nullptr, nullptr, nullptr, nullptr};
                const GLfloat weights[4] = {0, 0, 0, 0};
                tess->combine(e.point, none, weights, &vertex, data);
            }
            if (!vertex) break;
            if (tess->vertex) tess->vertex(vertex, data);
            if (tess->vertex_plain) tess->vertex_plain(vertex);
            break;
        }
        }
    }
}
}
