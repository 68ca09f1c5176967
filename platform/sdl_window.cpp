#include "platform/sdl_window.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES 0
#include <GL/gl.h>
#include <GL/glext.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/frame_pacer.h"
#include "platform/interrupt_signals.h"
#include "platform/key_latch.h"
#include "platform/picture_format.h"
#include "platform/png_reader.h"
#include "platform/present_fit.h"
#include "platform/window_class.h"

namespace {

const char* const NO_DISPLAY =
    "no display found (DISPLAY is not set or the X server cannot be reached); "
    "start the show from a desktop session";

bool is_headless_driver(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

bool start_video(std::string* error) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Without either variable the probing of the video drivers only adds
    // noise (and may end on SDL's offscreen driver): say so at once.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        *error = NO_DISPLAY;
        return false;
    }
    // An X display alone: go straight to X11 rather than probe Wayland first.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The dialog's class, not the executable's name (a viewer's own setting wins).
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", WINDOW_CLASS, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", WINDOW_CLASS, 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("no display found: ") + SDL_GetError() + "; check that DISPLAY names a running X server";
        return false;
    }
    if (is_headless_driver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        *error = NO_DISPLAY;
        return false;
    }
    return true;
}

// The framebuffer-object entry points, which the GL 1.1 headers do not give.
struct FboCalls {
    PFNGLGENFRAMEBUFFERSPROC gen_framebuffers;
    PFNGLBINDFRAMEBUFFERPROC bind_framebuffer;
    PFNGLGENRENDERBUFFERSPROC gen_renderbuffers;
    PFNGLBINDRENDERBUFFERPROC bind_renderbuffer;
    PFNGLRENDERBUFFERSTORAGEPROC renderbuffer_storage;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebuffer_renderbuffer;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC check_framebuffer_status;
    PFNGLBLITFRAMEBUFFERPROC blit_framebuffer;
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC renderbuffer_storage_multisample;

    bool load() {
        gen_framebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glGenFramebuffers"));
        bind_framebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        gen_renderbuffers = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(SDL_GL_GetProcAddress("glGenRenderbuffers"));
        bind_renderbuffer = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(SDL_GL_GetProcAddress("glBindRenderbuffer"));
        renderbuffer_storage =
            reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(SDL_GL_GetProcAddress("glRenderbufferStorage"));
        framebuffer_renderbuffer =
            reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(SDL_GL_GetProcAddress("glFramebufferRenderbuffer"));
        check_framebuffer_status =
            reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
        blit_framebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
        renderbuffer_storage_multisample = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC>(
            SDL_GL_GetProcAddress("glRenderbufferStorageMultisample"));
        return gen_framebuffers && bind_framebuffer && gen_renderbuffers && bind_renderbuffer && renderbuffer_storage &&
               framebuffer_renderbuffer && check_framebuffer_status && blit_framebuffer &&
               renderbuffer_storage_multisample;
    }
};

// The icon the request brings (a PNG); the window keeps the system's
// default when there is none or it cannot be read.
void set_window_icon(SDL_Window* window, const WindowRequest& request) {
    RgbaPicture picture;
    if (request.icon_png == nullptr || !read_png(request.icon_png, request.icon_png_size, &picture)) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
    SDL_FreeSurface(surface);
}

// F11, or Alt+Enter (either Enter key), pressed anew.
bool is_fullscreen_toggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_F11) return true;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
}

// The keys by their place on the keyboard, P by its label (the layout's P).
bool key_for_keysym(const SDL_Keysym& keysym, Key* key) {
    if (keysym.sym == SDLK_p) {
        *key = Key::Pause;
        return true;
    }
    switch (keysym.scancode) {
    case SDL_SCANCODE_ESCAPE: *key = Key::Escape; return true;
    case SDL_SCANCODE_SPACE: *key = Key::Space; return true;
    case SDL_SCANCODE_LEFT: *key = Key::Left; return true;
    case SDL_SCANCODE_RIGHT: *key = Key::Right; return true;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: *key = Key::Shift; return true;
    default: return false;
    }
}

// Software renderers draw every sample on the processor: there the show
// keeps a single sample unless asked.
bool software_renderer() {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer == nullptr) return true;
    for (const char* name : {"llvmpipe", "softpipe", "swrast"})
        if (std::strstr(renderer, name) != nullptr) return true;
    return false;
}

void clear_gl_errors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

int wanted_samples(int requested) {
    if (requested != WindowRequest::automatic_samples) return requested;
    return software_renderer() ? 0 : 4;
}

std::int64_t now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class SdlWindow final : public DisplayWindow {
public:
    ~SdlWindow() override;
    bool open(const WindowRequest& request, std::string* error);

    WindowMessage peek_message() override;
    bool key_down(Key key) override;
    bool key_pressed(Key key) override { return latch_.take_press(key); }
    void present() override;

private:
    bool create_picture_buffer();
    bool attach_picture_storage(int samples);
    void set_fullscreen(bool on);
    void set_up_vsync();
    static int watch_keys(void* self, SDL_Event* event);

    WindowRequest request_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    FboCalls gl_{};
    GLuint fbo_ = 0, colour_rb_ = 0, depth_rb_ = 0;
    // With multisampling the samples are resolved into this single-sample
    // picture before it is scaled onto the window.
    GLuint resolved_fbo_ = 0, resolved_rb_ = 0;
    int samples_ = 0;
    KeyLatch latch_;
    bool fullscreen_ = false;
    int windowed_x_ = 0, windowed_y_ = 0;  // where the window goes back to from fullscreen
    FramePacer pacer_{60, false};
};

SdlWindow::~SdlWindow() {
    SDL_DelEventWatch(&SdlWindow::watch_keys, this);
    // The window and context are left to the process end, like the display
    // mode: the show never tears them down while it runs.
}

bool SdlWindow::open(const WindowRequest& request, std::string* error) {
    request_ = request;
    fullscreen_ = request.fullscreen;
    if (!start_video(error)) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SDL_Rect place{0, 0, request.width, request.height};
    if (request.fullscreen) {
        // Sized to the whole display as well, so that it covers the screen
        // also where no window manager applies the fullscreen state.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        SDL_GetDisplayBounds(0, &place);
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window_ = SDL_CreateWindow(request.title, place.x, place.y, place.w, place.h, flags);
    if (window_ == nullptr) {
        *error = std::string("could not create the window: ") + SDL_GetError() +
                 "; try --windowed or the smaller size --size 1024x768";
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr || SDL_GL_MakeCurrent(window_, context_) != 0) {
        *error = std::string("could not create an OpenGL context: ") + SDL_GetError() +
                 "; check that OpenGL drivers (Mesa) are installed";
        return false;
    }
    if (!gl_.load() || !create_picture_buffer()) {
        *error = "the OpenGL driver lacks framebuffer objects; update the graphics driver (Mesa)";
        return false;
    }
    set_up_vsync();
    set_window_icon(window_, request);
    SDL_AddEventWatch(&SdlWindow::watch_keys, this);
    SDL_DisableScreenSaver();
    SDL_ShowCursor(request.fullscreen ? SDL_DISABLE : SDL_ENABLE);
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    return true;
}

bool SdlWindow::create_picture_buffer() {
    gl_.gen_framebuffers(1, &fbo_);
    gl_.gen_renderbuffers(1, &colour_rb_);
    gl_.gen_renderbuffers(1, &depth_rb_);
    // As many samples as asked for, else fewer, else one: never a failure.
    for (int samples : {8, 4, 2}) {
        if (samples > wanted_samples(request_.samples) || !attach_picture_storage(samples)) continue;
        samples_ = samples;
        break;
    }
    if (samples_ == 0) return attach_picture_storage(0);
    glEnable(GL_MULTISAMPLE);
    gl_.gen_framebuffers(1, &resolved_fbo_);
    gl_.gen_renderbuffers(1, &resolved_rb_);
    gl_.bind_renderbuffer(GL_RENDERBUFFER, resolved_rb_);
    gl_.renderbuffer_storage(GL_RENDERBUFFER, PICTURE_COLOUR_FORMAT, request_.width, request_.height);
    gl_.bind_framebuffer(GL_FRAMEBUFFER, resolved_fbo_);
    gl_.framebuffer_renderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolved_rb_);
    const bool complete = gl_.check_framebuffer_status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl_.bind_framebuffer(GL_FRAMEBUFFER, fbo_);
    return complete;
}

// Colour and depth storage of the picture with this many samples (0: a
// plain picture); true when the framebuffer is complete.
bool SdlWindow::attach_picture_storage(int samples) {
    clear_gl_errors();
    gl_.bind_renderbuffer(GL_RENDERBUFFER, colour_rb_);
    gl_.renderbuffer_storage_multisample(GL_RENDERBUFFER, samples, PICTURE_COLOUR_FORMAT, request_.width,
                                         request_.height);
    gl_.bind_renderbuffer(GL_RENDERBUFFER, depth_rb_);
    gl_.renderbuffer_storage_multisample(GL_RENDERBUFFER, samples, PICTURE_DEPTH_FORMAT, request_.width,
                                         request_.height);
    gl_.bind_framebuffer(GL_FRAMEBUFFER, fbo_);
    gl_.framebuffer_renderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_rb_);
    gl_.framebuffer_renderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_rb_);
    const bool stored = glGetError() == GL_NO_ERROR;
    clear_gl_errors();
    return stored && gl_.check_framebuffer_status(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void SdlWindow::set_up_vsync() {
    bool syncs = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    if (syncs && SDL_GL_GetSwapInterval() == 0) syncs = false;
    SDL_DisplayMode mode;
    double refresh = 60;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    else if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    pacer_ = FramePacer(refresh, syncs);
}

int SdlWindow::watch_keys(void* self, SDL_Event* event) {
    Key key;
    // A repeat adds nothing: the key is down anyway, and a toggle counts
    // presses, not repeats.
    if (event->type == SDL_KEYDOWN && !event->key.repeat && key_for_keysym(event->key.keysym, &key))
        static_cast<SdlWindow*>(self)->latch_.note_press(key);
    return 0;
}

WindowMessage SdlWindow::peek_message() {
    // SIGINT, SIGTERM or SIGHUP: the viewer wants out, as by closing the window.
    if (interrupt_requested()) return WindowMessage::Quit;
    SDL_Event event;
    if (!SDL_PollEvent(&event)) return WindowMessage::None;
    if (event.type == SDL_QUIT) return WindowMessage::Quit;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return WindowMessage::Quit;
    if (is_fullscreen_toggle(event)) set_fullscreen(!fullscreen_);
    return WindowMessage::Other;
}

// Fullscreen covers the whole display in its own mode, without a frame, and
// hides the cursor; the window has the chosen size again, a frame and the
// cursor. Both are set by hand as well, for displays without a window
// manager to carry out the fullscreen state.
void SdlWindow::set_fullscreen(bool on) {
    if (on == fullscreen_) return;
    if (on) {
        SDL_GetWindowPosition(window_, &windowed_x_, &windowed_y_);
        const int display = SDL_GetWindowDisplayIndex(window_);
        SDL_Rect bounds{0, 0, request_.width, request_.height};
        SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowResizable(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, request_.width, request_.height);
        SDL_SetWindowPosition(window_, windowed_x_, windowed_y_);
    }
    SDL_ShowCursor(on ? SDL_DISABLE : SDL_ENABLE);
    fullscreen_ = on;
}

bool SdlWindow::key_down(Key key) {
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    bool down = false;
    switch (key) {
    case Key::Escape: down = state[SDL_SCANCODE_ESCAPE]; break;
    case Key::Space: down = state[SDL_SCANCODE_SPACE]; break;
    case Key::Left: down = state[SDL_SCANCODE_LEFT]; break;
    case Key::Right: down = state[SDL_SCANCODE_RIGHT]; break;
    case Key::Shift: down = state[SDL_SCANCODE_LSHIFT] || state[SDL_SCANCODE_RSHIFT]; break;
    case Key::Pause: down = state[SDL_GetScancodeFromKey(SDLK_p)]; break;
    }
    return latch_.query(key, down);
}

void SdlWindow::present() {
    int drawable_w = 0, drawable_h = 0;
    SDL_GL_GetDrawableSize(window_, &drawable_w, &drawable_h);
    const PixelRect to = fit_picture(request_.width, request_.height, drawable_w, drawable_h);

    // Scissor, colour mask and clear colour belong to the scenes: keep them.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLuint picture = fbo_;
    if (samples_ > 0) {
        // A multisampled picture is resolved at its own size first: only a
        // single-sample one can be scaled.
        gl_.bind_framebuffer(GL_READ_FRAMEBUFFER, fbo_);
        gl_.bind_framebuffer(GL_DRAW_FRAMEBUFFER, resolved_fbo_);
        gl_.blit_framebuffer(0, 0, request_.width, request_.height, 0, 0, request_.width, request_.height,
                             GL_COLOR_BUFFER_BIT, GL_NEAREST);
        picture = resolved_fbo_;
    }
    gl_.bind_framebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.bind_framebuffer(GL_READ_FRAMEBUFFER, picture);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gl_.blit_framebuffer(0, 0, request_.width, request_.height, to.x, to.y, to.x + to.width, to.y + to.height,
                         GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glPopAttrib();
    SDL_GL_SwapWindow(window_);
    gl_.bind_framebuffer(GL_FRAMEBUFFER, fbo_);

    const std::int64_t now = now_ns();
    const std::int64_t until = pacer_.after_present(now);
    if (until > now) std::this_thread::sleep_for(std::chrono::nanoseconds(until - now));
}

}  // namespace

std::unique_ptr<DisplayWindow> create_sdl_window(const WindowRequest& request, std::string* error) {
    auto window = std::make_unique<SdlWindow>();
    if (!window->open(request, error)) return nullptr;
    return window;
}
