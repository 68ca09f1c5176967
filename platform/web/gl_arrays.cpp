// Vertex arrays of the GL 1.1 layer: each element is taken from the enabled
// arrays and handed on as glColor, glNormal, glTexCoord and glVertex would,
// so arrays drawn inside a display list are recorded by value, as GL does.
#include <GL/gl.h>

#include "platform/web/gl_context.h"

namespace {
// Client arrays are only remembered here: glVertexPointer and its siblings store size, type,
// stride and address in the shared context, and no element is read until one is drawn.
// glDrawArrays and glDrawElements wrap a run of glArrayElement calls in glBegin and glEnd, and
// glArrayElement fetches its numbers through component. The caller's memory must therefore stay
// valid, and match the description given, until the draw call returns.
GlContext& gl() { return gl_context(); }

float component(const GlClientArray& array, GLint element, int k) {
    const auto* base = static_cast<const unsigned char*>(array.pointer);
    std::size_t size = 4;
    switch (array.type) {
    case GL_DOUBLE: size = 8; break;
    case GL_UNSIGNED_BYTE:
    case GL_BYTE: size = 1; break;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT: size = 2; break;
    default: break;
    }
    // A stride of 0 means tightly packed. With three floats per element that gives 12 bytes, so
    // element 2, k = 1 is read at 2 * 12 + 4 = 28 bytes from the base.
    const std::size_t stride = array.stride ? std::size_t(array.stride) : size * std::size_t(array.size);
    const unsigned char* at = base + stride * std::size_t(element) + size * std::size_t(k);
    switch (array.type) {
    case GL_FLOAT: return *reinterpret_cast<const float*>(at);
    case GL_DOUBLE: return float(*reinterpret_cast<const double*>(at));
    // Unsigned bytes are scaled to 0..1 as colours need, so 51 becomes 0.2; the integer types
    // below keep their plain value.
    case GL_UNSIGNED_BYTE: return *at / 255.0f;
    case GL_INT: return float(*reinterpret_cast<const int*>(at));
    case GL_SHORT: return float(*reinterpret_cast<const short*>(at));
    default: return 0;
    }
}

GlClientArray* array_of(GLenum array) {
    switch (array) {
    case GL_VERTEX_ARRAY: return &gl().vertex_array;
    case GL_COLOR_ARRAY: return &gl().colour_array;
    case GL_NORMAL_ARRAY: return &gl().normal_array;
    case GL_TEXTURE_COORD_ARRAY: return &gl().uv_array;
    default: return nullptr;
    }
}

// Leaves the enabled flag alone: a pointer may be set before or after its array is enabled.
void set_pointer(GlClientArray& array, GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    array.size = size, array.type = type, array.stride = stride, array.pointer = pointer;
}
}  // namespace

extern "C" {
void glEnableClientState(GLenum array) {
    if (GlClientArray* a = array_of(array)) a->enabled = true;
}
void glDisableClientState(GLenum array) {
    if (GlClientArray* a = array_of(array)) a->enabled = false;
}
void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    set_pointer(gl().vertex_array, size, type, stride, pointer);
}
void glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    set_pointer(gl().colour_array, size, type, stride, pointer);
}
void glNormalPointer(GLenum type, GLsizei stride, const GLvoid* pointer) {
    set_pointer(gl().normal_array, 3, type, stride, pointer);
}
void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer) {
    set_pointer(gl().uv_array, size, type, stride, pointer);
}

void glArrayElement(GLint i) {
    GlContext& c = gl();
    // The vertex has to come last, because glVertex takes the colour, normal and texture
    // coordinates current at that moment. An array that is enabled but has a null pointer is
    // skipped, so component never sees one, and the current attribute stays in use.
    if (c.colour_array.enabled && c.colour_array.pointer) {
        const GlClientArray& a = c.colour_array;
        glColor4f(component(a, i, 0), component(a, i, 1), component(a, i, 2), a.size > 3 ? component(a, i, 3) : 1.0f);
    }
    if (c.normal_array.enabled && c.normal_array.pointer) {
        const GlClientArray& a = c.normal_array;
        glNormal3f(component(a, i, 0), component(a, i, 1), component(a, i, 2));
    }
    if (c.uv_array.enabled && c.uv_array.pointer)
        glTexCoord2f(component(c.uv_array, i, 0), component(c.uv_array, i, 1));
    if (c.vertex_array.enabled && c.vertex_array.pointer) {
        const GlClientArray& a = c.vertex_array;
        glVertex3f(component(a, i, 0), component(a, i, 1), a.size > 2 ? component(a, i, 2) : 0.0f);
    }
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    glBegin(mode);
    // first counts elements, not bytes: first = 2 and count = 3 draw elements 2, 3 and 4.
    for (GLint i = first; i < first + count; ++i) glArrayElement(i);
    glEnd();
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    glBegin(mode);
    for (GLsizei k = 0; k < count; ++k) {
        GLint i = 0;
        switch (type) {
        case GL_UNSIGNED_BYTE: i = static_cast<const GLubyte*>(indices)[k]; break;
        case GL_UNSIGNED_SHORT: i = static_cast<const GLushort*>(indices)[k]; break;
        // Any type other than the two above is read as 32-bit indices.
        default: i = GLint(static_cast<const GLuint*>(indices)[k]); break;
        }
        glArrayElement(i);
    }
    glEnd();
}
}
