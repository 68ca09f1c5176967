// Texture objects of the GL 1.1 layer: GL names mapped to WebGL textures.
#include <GL/gl.h>
#include <GL/glu.h>

#include <vector>

#include "platform/web/gl_context.h"

namespace {
// A GL texture name is an index into the context's textures vector, and the entry there is the
// WebGL texture, or 0 while there is none. Generating or binding a name only makes room for it;
// the WebGL texture is created by the first upload or parameter call made while the name is bound.
// Images are widened to RGBA bytes on the way to WebGL.
GlContext& gl() { return gl_context(); }

unsigned bound_webgl_texture() {
    GlContext& c = gl();
    const GLuint name = c.state.bound_texture;
    if (name == 0 || name >= c.textures.size()) return 0;
    if (c.textures[name] == 0) c.textures[name] = webgl_create_texture();
    return c.textures[name];
}

// RGBA bytes of an image given as RGB, RGBA, luminance or alpha bytes.
std::vector<std::uint8_t> rgba_of(GLenum format, int width, int height, const std::uint8_t* pixels) {
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // Starting from 255 fills in whatever the format lacks. An alpha byte of 128 becomes (255,
    // 255, 255, 128), a luminance byte of 128 becomes (128, 128, 128, 255), and null pixels give
    // an opaque white image.
    std::vector<std::uint8_t> out(count * 4, 255);
    const int channels = format == GL_RGBA ? 4 : format == GL_RGB ? 3 : 1;
    for (std::size_t i = 0; pixels && i < count; ++i) {
        const std::uint8_t* p = pixels + i * std::size_t(channels);
        std::uint8_t* o = &out[i * 4];
        if (format == GL_ALPHA) {
            o[3] = p[0];
        } else if (channels == 1) {
            o[0] = o[1] = o[2] = p[0];
        } else {
            for (int k = 0; k < channels; ++k) o[k] = p[k];
        }
    }
    return out;
}

void upload(GLenum format, int width, int height, const void* pixels, bool mipmaps) {
    const unsigned texture = bound_webgl_texture();
    if (texture == 0) return;
    const auto rgba = rgba_of(format, width, height, static_cast<const std::uint8_t*>(pixels));
    webgl_texture_image(texture, width, height, rgba.data(), mipmaps);
}
}  // namespace

extern "C" {
void glGenTextures(GLsizei n, GLuint* textures) {
    GlContext& c = gl();
    for (GLsizei i = 0; i < n; ++i) {
        // The vector starts with a slot for name 0, so the first name is 1. Deleting keeps the
        // slot, so the vector does not shrink and names are not handed out twice.
        textures[i] = GLuint(c.textures.size());
        c.textures.push_back(0);
    }
}
void glDeleteTextures(GLsizei n, const GLuint* textures) {
    GlContext& c = gl();
    for (GLsizei i = 0; i < n; ++i) {
        const GLuint name = textures[i];
        // Zeroing the slot below also makes a name repeated in the same call harmless: the second
        // time it is skipped here.
        if (name == 0 || name >= c.textures.size() || c.textures[name] == 0) continue;
        webgl_delete_texture(c.textures[name]);
        c.textures[name] = 0;
    }
}
void glBindTexture(GLenum, GLuint texture) {
    // GL allows binding a name that glGenTextures never returned. Binding 5 on a fresh context
    // grows the vector to 6 entries, and the next generated name is 6.
    if (texture >= gl().textures.size()) gl().textures.resize(texture + 1, 0);
    GlListOp op;
    op.code = GlListOp::BIND_TEXTURE;
    op.a = texture;
    if (gl().compiling) gl().lists[gl().compiling].ops.push_back(op);
    // Under GL_COMPILE the binding is only recorded and takes effect when the list is called.
    if (!gl().compiling || gl().compile_mode == GL_COMPILE_AND_EXECUTE) gl().state.bound_texture = texture;
}
void glTexParameteri(GLenum, GLenum pname, GLint param) {
    if (const unsigned texture = bound_webgl_texture()) webgl_texture_parameter(texture, pname, param);
}
void glTexParameterf(GLenum target, GLenum pname, GLfloat param) { glTexParameteri(target, pname, GLint(param)); }
void glTexImage2D(GLenum, GLint level, GLint, GLsizei width, GLsizei height, GLint, GLenum format, GLenum,
                  const GLvoid* pixels) {
    if (level == 0) upload(format, width, height, pixels, false);
}
void glTexEnvi(GLenum, GLenum, GLint) {}

GLint gluBuild2DMipmaps(GLenum, GLint, GLsizei width, GLsizei height, GLenum format, GLenum, const void* data) {
    upload(format, width, height, data, true);
    return 0;
}
}
