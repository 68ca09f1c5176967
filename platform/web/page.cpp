/*
 * Ties the program to the browser page through the JavaScript object Module.nolvPage, which must
 * exist before the first call. Start parameters and the form's choices come in as plain integers;
 * window and clock objects then serve input, frames and time. The form and the frame wait suspend
 * the C++ code until a promise settles, which lets the browser run in between. create_page_window
 * has to succeed before present, which draws through the context it started.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include "platform/web/gl_context.h"

// clang-format off
EM_JS(int, page_js_start_ms, (), { return Module.nolvPage.startMs | 0; });
EM_JS(int, page_js_no_music, (), { return Module.nolvPage.noMusic ? 1 : 0; });
EM_JS(int, page_js_pause, (), { return Module.nolvPage.pause ? 1 : 0; });

// Resolves when Run or Quit is pressed: width, height, fullscreen, music
// and Quit packed as width | height << 12 | fullscreen << 24 | music << 25 |
// quit << 26.
EM_ASYNC_JS(int, page_js_run_form, (int width, int height, int fullscreen, int music), {
    return await Module.nolvPage.runForm(width, height, fullscreen, music);
});

EM_ASYNC_JS(void, page_js_next_frame, (), {
    await new Promise(resolve => requestAnimationFrame(resolve));
    Module.nolvPage.frameCount++;
});

EM_JS(int, page_js_key, (int key, int pressed_only), { return Module.nolvPage.readKey(key, pressed_only); });
EM_JS(int, page_js_quit, (), { return Module.nolvPage.quit ? 1 : 0; });
EM_JS(void, page_js_first_frame, (), { Module.nolvPage.firstFrame(); });
EM_JS(double, page_js_now_us, (), { return performance.now() * 1000; });
EM_JS(void, page_js_report, (const char* message), { Module.nolvPage.report(UTF8ToString(message)); });
EM_JS(void, page_js_ended, (), { Module.nolvPage.ended(); });
// clang-format on

PageParameters page_parameters() {
    PageParameters p;
    p.start_ms = page_js_start_ms();
    p.no_music = page_js_no_music() != 0;
    p.pause = page_js_pause() != 0;
    return p;
}

// Each size gets 12 bits, so at most 4095. 1280 by 720 with only music set arrives as 1280 + (720
// << 12) + (1 << 25). A negative result leaves chosen untouched.
bool run_page_form(const PageChoices& initial, PageChoices* chosen) {
    const int packed = page_js_run_form(initial.width, initial.height, initial.fullscreen, initial.music);
    if (packed < 0) return false;
    chosen->width = packed & 0xfff;
    chosen->height = (packed >> 12) & 0xfff;
    chosen->fullscreen = (packed >> 24) & 1;
    chosen->music = (packed >> 25) & 1;
    chosen->run = ((packed >> 26) & 1) == 0;
    return true;
}

namespace {
class PageWindow final : public DisplayWindow {
public:
    WindowMessage peek_message() override { return page_js_quit() ? WindowMessage::Quit : WindowMessage::None; }
    bool key_down(Key key) override { return page_js_key(int(key), 0) != 0; }
    bool key_pressed(Key key) override { return page_js_key(int(key), 1) != 0; }
    // The picture goes to the screen when the page gets control back: the
    // program waits for the browser's next frame.
    void present() override {
        // Has to come before the wait below, which is when the browser shows the picture.
        gl_flush_batch(gl_context());
        // The old count is tested, so this is true on the second call.
        if (frames_++ == 1) page_js_first_frame();  // the first after the waiting frame
        page_js_next_frame();
    }

private:
    int frames_ = 0;
};

// Counts microseconds, since page_js_now_us scales performance.now() from milliseconds by 1000;
// the frequency must stay 1000000 to match.
class PageClock final : public ClockSource {
public:
    bool query_performance_frequency(std::int64_t* frequency) override {
        *frequency = 1000000;
        return true;
    }
    std::int64_t query_performance_counter() override { return std::int64_t(page_js_now_us()); }
    // Going through 64 bits makes the count wrap after about 49.7 days; a double too large for 32
    // bits has no defined direct conversion.
    std::uint32_t tick_milliseconds() override { return std::uint32_t(std::int64_t(page_js_now_us() / 1000)); }
};
}  // namespace

std::unique_ptr<DisplayWindow> create_page_window(int width, int height, bool /*fullscreen*/, std::string* error) {
    // Fullscreen was asked of the browser by the form's Run (a gesture).
    if (!webgl_start(width, height)) {
        *error = "this browser offers no WebGL 2";
        return nullptr;
    }
    GlContext& gl = gl_context();
    // Elements 2 and 3 are width and height; the kept state must agree with the webgl_viewport
    // call below.
    gl.state.viewport[2] = width;
    gl.state.viewport[3] = height;
    webgl_viewport(0, 0, width, height);
    return std::make_unique<PageWindow>();
}

ClockSource& page_clock_source() {
    static PageClock clock;
    return clock;
}

void report_on_page(const std::string& message) { page_js_report(message.c_str()); }
void page_show_ended() { page_js_ended(); }
