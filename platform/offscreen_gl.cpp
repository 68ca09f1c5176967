/*
 * Opens a windowless EGL context and gives it a framebuffer object in place of the default
 * framebuffer it lacks. create() goes from display to context to size limits to storage and
 * records each handle as soon as it exists, so after a failure part-way the destructor releases
 * just what was made. The GL calls in bind(), read_pixels() and the destructor act on the calling
 * thread's current context, which has to be this one.
 */
#include "platform/offscreen_gl.h"

#define EGL_EGLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "platform/picture_format.h"

// Defined here so that users of the header need no EGL headers. The EGL_NO_ values tell the
// destructor what was never made.
struct OffscreenGL::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

OffscreenGL::OffscreenGL() : egl_(std::make_unique<Egl>()) {}

// Undoes create() in reverse. The GL objects go while the context is still current, and the
// context is released from the thread before it is destroyed, since EGL puts off destroying a
// current one.
OffscreenGL::~OffscreenGL() {
    if (egl_->display == EGL_NO_DISPLAY) return;
    if (egl_->context != EGL_NO_CONTEXT) {
        if (fbo_ != 0) {
            glDeleteFramebuffers(1, &fbo_);
            glDeleteRenderbuffers(1, &colour_rb_);
            glDeleteRenderbuffers(1, &depth_rb_);
        }
        eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(egl_->display, egl_->context);
    }
    eglTerminate(egl_->display);
}

namespace {
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}
}  // namespace

bool OffscreenGL::create(int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) return fail(error, "offscreen framebuffer size must be positive");
    auto get_platform_display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!get_platform_display) return fail(error, "EGL has no eglGetPlatformDisplayEXT (is Mesa's EGL installed?)");
    egl_->display = get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (egl_->display == EGL_NO_DISPLAY || !eglInitialize(egl_->display, nullptr, nullptr))
        return fail(error, "cannot open EGL's surfaceless display (Mesa's EGL is needed)");
    // EGL starts out bound to OpenGL ES, and eglCreateContext makes a context for the bound API,
    // so this has to come first.
    if (!eglBindAPI(EGL_OPENGL_API)) return fail(error, "EGL cannot bind the desktop OpenGL API");

    const EGLint config_attribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(egl_->display, config_attribs, &config, 1, &count) || count == 0)
        config = nullptr;  // surfaceless contexts work without a config too
    const EGLint context_attribs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                      EGL_NONE};
    egl_->context = eglCreateContext(egl_->display, config, EGL_NO_CONTEXT, context_attribs);
    if (egl_->context == EGL_NO_CONTEXT)
        return fail(error, "cannot create an OpenGL compatibility context through EGL");
    if (!eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context))
        return fail(error, "cannot make the offscreen OpenGL context current");

    // The limits can be asked for only once a context is current, and are checked before any
    // storage is made. With limits of 16384 throughout, a width of 20000 is refused with
    // "16384x16384 at most".
    GLint max_side = 0, max_viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &max_side);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, max_viewport);
    if (width > max_side || height > max_side || width > max_viewport[0] || height > max_viewport[1])
        return fail(error, "a " + std::to_string(width) + "x" + std::to_string(height) +
                               " framebuffer is larger than this OpenGL allows (" +
                               std::to_string(std::min({max_side, max_viewport[0]})) + "x" +
                               std::to_string(std::min({max_side, max_viewport[1]})) + " at most)");
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_rb_);
    glGenRenderbuffers(1, &depth_rb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_rb_);
    glRenderbufferStorage(GL_RENDERBUFFER, PICTURE_COLOUR_FORMAT, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_rb_);
    glRenderbufferStorage(GL_RENDERBUFFER, PICTURE_DEPTH_FORMAT, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_rb_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_rb_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return fail(error, "the offscreen framebuffer is incomplete");
    // A context first made current without a surface starts with an empty viewport, so nothing
    // would be drawn without this.
    glViewport(0, 0, width, height);
    return true;
}

void OffscreenGL::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_); }

// No pixel pack buffer may be bound here, or GL would take the pointer as an offset into it. The
// read binding and the pack alignment stay changed afterwards.
void OffscreenGL::read_pixels(std::vector<std::uint8_t>& rgba) const {
    // Widened before multiplying, so the product is not computed in int; 1920x1080 gives 8294400
    // bytes.
    rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}
