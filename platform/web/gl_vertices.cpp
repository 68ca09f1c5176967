// The vertex pipeline of the GL 1.1 layer: model-view, lighting, projection
// on the processor; primitives turned into triangles, points and lines
// widened in window space with the pixel offsets the shader antialiases by.
#include <algorithm>
#include <cmath>

#include "platform/web/gl_context.h"

namespace {
// Each vertex passes from gl_exec_begin through gl_exec_vertex to gl_exec_end. gl_exec_vertex
// transforms and lights it with the state of that moment and keeps it in primitive_vertices;
// gl_exec_end has assemble turn the collected vertices into triangles in the context's batch, then
// gl_flush_batch draws and empties it. Points and lines become quads built in normalised device
// coordinates, while filled primitives keep their clip coordinates. gl_draw_window_rectangles
// bypasses the transformation and fills the same batch. Blending, depth, fog and texture are read
// only at the flush, so they must not change between filling the batch and drawing it.
constexpr float NO_COVER = 1.0e6f;

void copy4(float* to, const float* from) { std::copy(from, from + 4, to); }

float dot3(const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The normal by the inverse transpose of the model-view's upper 3 x 3.
void eye_normal(const GlMatrix& m, const float* n, bool normalize, float out[3]) {
    // The matrix is column-major, so the first row of the 3 x 3 part is m[0], m[4], m[8].
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A singular matrix gives a zero normal instead of a division by zero; the length test below
    // then leaves it at zero.
    const float s = det != 0 ? 1.0f / det : 0.0f;
    // rows of the inverse, used as columns: (M^-1)^T n
    const float inv[9] = {(e * i - f * h) * s, (c * h - b * i) * s, (b * f - c * e) * s,
                          (f * g - d * i) * s, (a * i - c * g) * s, (c * d - a * f) * s,
                          (d * h - e * g) * s, (b * g - a * h) * s, (a * e - b * d) * s};
    // Reading inv down its columns applies the transpose. With a scale of 2 in x, the normal (1,
    // 0, 0) comes out as (0.5, 0, 0), which would halve the diffuse light unless normalize
    // restores its length.
    out[0] = inv[0] * n[0] + inv[3] * n[1] + inv[6] * n[2];
    out[1] = inv[1] * n[0] + inv[4] * n[1] + inv[7] * n[2];
    out[2] = inv[2] * n[0] + inv[5] * n[1] + inv[8] * n[2];
    if (normalize) {
        const float length = std::sqrt(dot3(out, out));
        if (length > 0)
            for (int k = 0; k < 3; ++k) out[k] /= length;
    }
}

// Fixed-function lighting of one vertex, front face, no local viewer.
void light_vertex(const GlAttributes& s, const GlMatrix& modelview, const float eye[4], float colour[4]) {
    const GlMaterial& m = s.material;
    float n[3];
    eye_normal(modelview, s.normal, s.normalize, n);
    float c[3];
    // Emission and the global ambient term are there even when no light is enabled.
    for (int k = 0; k < 3; ++k) c[k] = m.emission[k] + s.light_model_ambient[k] * m.ambient[k];
    for (const GlLight& light : s.lights) {
        if (!light.enabled) continue;
        float l[3];
        float attenuation = 1;
        // A position with w other than 0 is a point in eye space, and l runs from the vertex to
        // it. With w = 0 it is a direction, the same for every vertex and without attenuation.
        if (light.position[3] != 0) {
            for (int k = 0; k < 3; ++k) l[k] = light.position[k] / light.position[3] - eye[k] / eye[3];
            const float d = std::sqrt(dot3(l, l));
            if (d > 0)
                for (int k = 0; k < 3; ++k) l[k] /= d;
            // d is the distance from before l was normalised. Factors (1, 0, 0.25) at d = 2 give a
            // denominator of 2 and so half the light.
            const float denominator = light.attenuation[0] + light.attenuation[1] * d + light.attenuation[2] * d * d;
            attenuation = denominator > 0 ? 1.0f / denominator : 1.0f;
        } else {
            for (int k = 0; k < 3; ++k) l[k] = light.position[k];
            const float d = std::sqrt(dot3(l, l));
            if (d > 0)
                for (int k = 0; k < 3; ++k) l[k] /= d;
        }
        const float diffuse = std::max(0.0f, dot3(n, l));
        float specular = 0;
        // A surface turned away from the light gets no highlight, even where the half vector would
        // give one.
        if (diffuse > 0) {
            float h[3] = {l[0], l[1], l[2] + 1.0f};  // towards the viewer at infinity
            const float hl = std::sqrt(dot3(h, h));
            const float nh = hl > 0 ? std::max(0.0f, dot3(n, h) / hl) : 0.0f;
            specular = m.shininess == 0 ? 1.0f : std::pow(nh, m.shininess);
        }
        // The light's ambient part is added whichever way the normal points, but it is attenuated
        // with the rest.
        for (int k = 0; k < 3; ++k)
            c[k] += attenuation * (light.ambient[k] * m.ambient[k] + diffuse * light.diffuse[k] * m.diffuse[k] +
                                   specular * light.specular[k] * m.specular[k]);
    }
    // Clamping waits until all lights are summed, so the result does not depend on their order.
    // Alpha comes from the material's diffuse colour alone.
    for (int k = 0; k < 3; ++k) colour[k] = std::clamp(c[k], 0.0f, 1.0f);
    colour[3] = std::clamp(m.diffuse[3], 0.0f, 1.0f);
}

void push_vertex(GlContext& gl, const GlProcessedVertex& v, const float cover[4]) {
    WebGlVertex out;
    copy4(out.pos, v.clip);
    copy4(out.colour, v.colour);
    out.fog_distance = v.fog_distance;
    out.uv[0] = v.uv[0], out.uv[1] = v.uv[1];
    copy4(out.cover, cover);
    // Callers add vertices in whole triangles, so the batch length stays a multiple of three.
    gl.batch.push_back(out);
}

void push_triangle(GlContext& gl, const GlProcessedVertex& a, const GlProcessedVertex& b, const GlProcessedVertex& c) {
    // Zero offsets against huge half sizes put every pixel far inside the edge, so the shader's
    // antialiasing leaves filled triangles alone.
    const float cover[4] = {0, 0, NO_COVER, NO_COVER};
    push_vertex(gl, a, cover);
    push_vertex(gl, b, cover);
    push_vertex(gl, c, cover);
}

// A vertex at window offset (dx, dy) pixels from v (given in normalised
// device coordinates), with w = 1 so that the offsets interpolate linearly.
GlProcessedVertex offset_vertex(const GlContext& gl, const GlProcessedVertex& v, const float ndc[3], float dx,
                                float dy) {
    GlProcessedVertex out = v;
    const int* viewport = gl.state.viewport;
    // Normalised device coordinates span 2 units over the viewport, so one pixel at a width of 800
    // is 0.0025. The lower bound of 1 avoids dividing by zero while the viewport is still 0 x 0.
    out.clip[0] = ndc[0] + dx * 2.0f / float(std::max(1, viewport[2]));
    out.clip[1] = ndc[1] + dy * 2.0f / float(std::max(1, viewport[3]));
    out.clip[2] = ndc[2];
    out.clip[3] = 1;
    return out;
}

// Needs w other than 0: emit_point and emit_line first make sure that it is positive.
void to_ndc(const GlProcessedVertex& v, float ndc[3]) {
    for (int k = 0; k < 3; ++k) ndc[k] = v.clip[k] / v.clip[3];
}

void window_xy(const GlContext& gl, const float ndc[3], float out[2]) {
    // The viewport's origin is left out because emit_line uses only differences between two such
    // positions.
    out[0] = (ndc[0] + 1) * 0.5f * float(gl.state.viewport[2]);
    out[1] = (ndc[1] + 1) * 0.5f * float(gl.state.viewport[3]);
}

bool inside_near_far(const GlProcessedVertex& v) {
    return v.clip[3] > 0 && v.clip[2] >= -v.clip[3] && v.clip[2] <= v.clip[3];
}

void emit_point(GlContext& gl, const GlProcessedVertex& v) {
    if (!inside_near_far(v)) return;
    float ndc[3];
    to_ndc(v, ndc);
    // Smooth points as Mesa's llvmpipe draws them (measured): the pixels
    // whose centres lie inside the disc, at least two pixels across, at
    // full cover where Mesa's antialiasing ramp would be and at more than
    // full cover inside it: alpha times (1 - d) / (1 - k) for a squared
    // distance d below k = ((r - 1) / r)^2, in units of the radius r.
    const bool smooth = gl.state.point_smooth;
    const float radius = std::max(smooth ? 2.0f : 1.0f, gl.state.point_size) * 0.5f;
    // The extra half pixel makes room for the soft edge. A smooth point of size 5 has radius 2.5
    // and a quad reaching 3 pixels each way; one of size 1 is raised to radius 1.
    const float reach = smooth ? radius + 0.5f : radius;
    const float corners[4][2] = {{-reach, -reach}, {reach, -reach}, {reach, reach}, {-reach, reach}};
    GlProcessedVertex q[4];
    for (int k = 0; k < 4; ++k) q[k] = offset_vertex(gl, v, ndc, corners[k][0], corners[k][1]);
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int k : order) {
        // The corner offsets are in pixels and interpolate to each pixel's distance from the
        // centre; the -1 marks a round point for the shader.
        const float cover_round[4] = {corners[k][0], corners[k][1], radius, -1};
        const float cover_square[4] = {0, 0, NO_COVER, NO_COVER};
        push_vertex(gl, q[k], smooth ? cover_round : cover_square);
    }
}

// Clips the segment to the near and far planes in clip space.
bool clip_segment(GlProcessedVertex& a, GlProcessedVertex& b) {
    // side = -1 is the near plane and side = 1 the far plane; the second pass works on ends the
    // first may have moved.
    for (int side = -1; side <= 1; side += 2) {
        // inside when w + side * z >= 0, i.e. z >= -w (near) and z <= w (far)
        const float da = a.clip[3] - side * a.clip[2], db = b.clip[3] - side * b.clip[2];
        if (da < 0 && db < 0) return false;
        if (da < 0 || db < 0) {
            // The signed distances give the crossing. At the near plane, an end with z = -3, w = 1
            // has da = -2 and one with z = 1, w = 1 has db = 2, so t = 0.5 and the new z is -1,
            // exactly on the plane.
            const float t = da / (da - db);
            GlProcessedVertex& out = da < 0 ? a : b;
            const GlProcessedVertex& from = a;
            const GlProcessedVertex& to = b;
            // out refers to a or b, both of which are still being read, so the new end is built
            // apart and copied over last.
            GlProcessedVertex mid;
            for (int k = 0; k < 4; ++k) mid.clip[k] = from.clip[k] + t * (to.clip[k] - from.clip[k]);
            for (int k = 0; k < 4; ++k) mid.colour[k] = from.colour[k] + t * (to.colour[k] - from.colour[k]);
            mid.fog_distance = from.fog_distance + t * (to.fog_distance - from.fog_distance);
            mid.uv[0] = from.uv[0], mid.uv[1] = from.uv[1];
            out = mid;
        }
    }
    // to_ndc divides by w next, so an end with w = 0 has to be turned away here.
    return a.clip[3] > 0 && b.clip[3] > 0;
}

// The ends are taken by value because clip_segment moves them, while a strip's neighbouring
// segments need the originals.
void emit_line(GlContext& gl, GlProcessedVertex a, GlProcessedVertex b) {
    if (!clip_segment(a, b)) return;
    float na[3], nb[3], wa[2], wb[2];
    to_ndc(a, na);
    to_ndc(b, nb);
    window_xy(gl, na, wa);
    window_xy(gl, nb, wb);
    float dx = wb[0] - wa[0], dy = wb[1] - wa[1];
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 0) {
        dx /= length, dy /= length;
    } else {
        // A segment of no length has no direction, so x is chosen. When smooth it still draws a
        // spot one pixel long; otherwise its quad has no area.
        dx = 1, dy = 0;
    }
    const bool smooth = gl.state.line_smooth;
    const float half_width = std::max(1.0f, gl.state.line_width) * 0.5f;
    const float across = smooth ? half_width + 0.5f : half_width;
    const float beyond = smooth ? 0.5f : 0.0f;
    const float half_length = length * 0.5f;
    const float px = -dy, py = dx;  // perpendicular
    GlProcessedVertex q[4];
    const float along_end[4] = {-beyond, -beyond, beyond, beyond};
    // Corners 0 and 1 lie at a, 2 and 3 at b. The signs go round the outline, so the two triangles
    // below share the diagonal from 0 to 2 and do not cross.
    const float side[4] = {-1, 1, 1, -1};
    float cover[4][4];
    for (int k = 0; k < 4; ++k) {
        const bool at_b = k >= 2;
        const float ox = side[k] * across * px + along_end[k] * dx;
        const float oy = side[k] * across * py + along_end[k] * dy;
        q[k] = offset_vertex(gl, at_b ? b : a, at_b ? nb : na, ox, oy);
        // Measured from the middle of the segment, so the shader can compare its size with
        // half_length at both ends alike.
        const float along = (at_b ? half_length : -half_length) + along_end[k];
        cover[k][0] = side[k] * across;
        cover[k][1] = along;
        cover[k][2] = smooth ? half_width : NO_COVER;
        cover[k][3] = smooth ? half_length : NO_COVER;
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int k : order) push_vertex(gl, q[k], cover[k]);
}

// Vertices left over from an incomplete primitive are ignored. The loops test i + 1 < n rather
// than i < n - 1 because n is unsigned and n - 1 would wrap round for an empty primitive.
void assemble(GlContext& gl) {
    const auto& v = gl.primitive_vertices;
    const std::size_t n = v.size();
    switch (gl.primitive) {
    case GL_POINTS:
        for (const auto& p : v) emit_point(gl, p);
        break;
    case GL_LINES:
        for (std::size_t i = 0; i + 1 < n; i += 2) emit_line(gl, v[i], v[i + 1]);
        break;
    case GL_LINE_STRIP:
    case GL_LINE_LOOP:
        for (std::size_t i = 0; i + 1 < n; ++i) emit_line(gl, v[i], v[i + 1]);
        // With two vertices the closing segment would only draw the first one again.
        if (gl.primitive == GL_LINE_LOOP && n > 2) emit_line(gl, v[n - 1], v[0]);
        break;
    case GL_TRIANGLES:
        for (std::size_t i = 0; i + 2 < n; i += 3) push_triangle(gl, v[i], v[i + 1], v[i + 2]);
        break;
    case GL_TRIANGLE_STRIP:
        // Every second triangle swaps its first two vertices so that all wind the same way: 0 1 2,
        // then 2 1 3.
        for (std::size_t i = 0; i + 2 < n; ++i)
            if (i % 2 == 0)
                push_triangle(gl, v[i], v[i + 1], v[i + 2]);
            else
                push_triangle(gl, v[i + 1], v[i], v[i + 2]);
        break;
    case GL_TRIANGLE_FAN:
    case GL_POLYGON:
        // Fans out from vertex 0, so five vertices give 0 1 2, 0 2 3 and 0 3 4. A polygon has to
        // be convex for this to fill it correctly.
        for (std::size_t i = 1; i + 1 < n; ++i) push_triangle(gl, v[0], v[i], v[i + 1]);
        break;
    case GL_QUADS:
        for (std::size_t i = 0; i + 3 < n; i += 4) {
            push_triangle(gl, v[i], v[i + 1], v[i + 2]);
            push_triangle(gl, v[i], v[i + 2], v[i + 3]);
        }
        break;
    case GL_QUAD_STRIP:
        // A strip's vertices come in pairs across it, so the outline of the first quad is 0, 1, 3,
        // 2, not 0, 1, 2, 3.
        for (std::size_t i = 0; i + 3 < n; i += 2) {
            push_triangle(gl, v[i], v[i + 1], v[i + 3]);
            push_triangle(gl, v[i], v[i + 3], v[i + 2]);
        }
        break;
    default: break;
    }
}
}  // namespace

WebGlDrawState gl_draw_state(const GlContext& gl) {
    const GlAttributes& s = gl.state;
    WebGlDrawState d;
    d.blend = s.blend;
    d.blend_source = s.blend_source;
    d.blend_destination = s.blend_destination;
    d.depth_test = s.depth_test;
    d.depth_write = s.depth_write;
    d.depth_function = s.depth_function;
    d.fog_mode = !s.fog ? 0 : s.fog_mode == GL_LINEAR ? 1 : s.fog_mode == GL_EXP ? 2 : 3;
    d.fog_start = s.fog_start;
    d.fog_end = s.fog_end;
    d.fog_density = s.fog_density;
    for (int k = 0; k < 3; ++k) d.fog_colour[k] = s.fog_colour[k];
    // A bound name whose WebGL texture has not been created yet yields 0 as well, and is drawn
    // untextured.
    const bool textured = s.texture_2d && s.bound_texture != 0 && s.bound_texture < gl.textures.size();
    d.texture = textured ? gl.textures[s.bound_texture] : 0;
    return d;
}

void gl_flush_batch(GlContext& gl) {
    if (gl.batch.empty()) return;
    webgl_draw_triangles(gl_draw_state(gl), gl.batch.data(), int(gl.batch.size()));
    // Clearing keeps the vector's memory for the next draw.
    gl.batch.clear();
}

void gl_exec_begin(GlContext& gl, GLenum mode) {
    gl.in_begin = true;
    gl.primitive = mode;
    // Also drops what an earlier glBegin left behind, since gl_exec_end does not clear the
    // vertices.
    gl.primitive_vertices.clear();
}

void gl_exec_vertex(GlContext& gl, float x, float y, float z) {
    const GlAttributes& s = gl.state;
    const GlMatrix& modelview = gl.modelview.back();
    const float object[4] = {x, y, z, 1};
    float eye[4];
    // Eye coordinates are kept apart from the clip position because lighting and fog are both
    // worked out in eye space.
    gl_transform(modelview, object, eye);
    GlProcessedVertex v;
    gl_transform(gl.projection.back(), eye, v.clip);
    if (s.lighting)
        light_vertex(s, modelview, eye, v.colour);
    else
        copy4(v.colour, s.colour);
    // Fog uses the depth along the view axis, not the straight distance: a vertex at eye z = -10
    // has 10 however far to the side it is.
    v.fog_distance = std::fabs(eye[2] / eye[3]);
    v.uv[0] = s.uv[0], v.uv[1] = s.uv[1];
    if (gl.in_begin) gl.primitive_vertices.push_back(v);
}

void gl_exec_end(GlContext& gl) {
    if (!gl.in_begin) return;
    gl.in_begin = false;
    if (gl.state.shade_model == GL_FLAT && !gl.primitive_vertices.empty()) {
        // The last vertex colours the primitive; the show's flat batches
        // are of one colour, so one colour for the batch is enough.
        const GlProcessedVertex last = gl.primitive_vertices.back();
        for (auto& v : gl.primitive_vertices) copy4(v.colour, last.colour);
    }
    // Flat colouring must be finished by now, because assemble copies the colours into the batch.
    assemble(gl);
    gl_flush_batch(gl);
}

// A bitmap's fragments are those of its raster position: its colour,
// texture coordinates (the start-up texture turns white text black), depth
// and fog, under the state in force.
void gl_draw_window_rectangles(GlContext& gl, const float* rectangles, int count) {
    const int* viewport = gl.state.viewport;
    const float sx = 2.0f / float(std::max(1, viewport[2])), sy = 2.0f / float(std::max(1, viewport[3]));
    const float cover[4] = {0, 0, NO_COVER, NO_COVER};
    GlProcessedVertex corner;
    copy4(corner.colour, gl.raster_colour);
    corner.fog_distance = gl.raster_fog_distance;
    corner.uv[0] = gl.raster_uv[0], corner.uv[1] = gl.raster_uv[1];
    for (int i = 0; i < count; ++i) {
        const float* r = rectangles + 4 * i;
        // Rectangles are in window coordinates, so here the viewport's origin is taken off. In a
        // viewport 800 wide starting at 0, x = 400 with width 8 runs from 0 to 0.02.
        const float x0 = (r[0] - viewport[0]) * sx - 1, y0 = (r[1] - viewport[1]) * sy - 1;
        const float x1 = x0 + r[2] * sx, y1 = y0 + r[3] * sy;
        const float xs[6] = {x0, x1, x1, x0, x1, x0}, ys[6] = {y0, y0, y1, y0, y1, y1};
        for (int k = 0; k < 6; ++k) {
            // The raster depth is already in normalised device coordinates, so with w = 1 it
            // passes through unchanged.
            corner.clip[0] = xs[k], corner.clip[1] = ys[k], corner.clip[2] = gl.raster[2], corner.clip[3] = 1;
            push_vertex(gl, corner, cover);
        }
    }
    // All rectangles go out in one draw call.
    gl_flush_batch(gl);
}
