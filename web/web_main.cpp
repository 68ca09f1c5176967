// Nolvemarisca in a web page: the page's form, then the show in its canvas
// with its music, by the same run sequence as the desktop program. The
// page's address chooses like the desktop's command line (web/page.js).
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "music/live_playback.h"
#include "music/wave_out.h"
#include "music/xm_loader.h"
#include "platform/web/audio.h"
#include "platform/web/page.h"
#include "resources/embedded_resources.h"
#include "shell/live_music.h"
#include "shell/run_sequence.h"
#include "shell/show.h"
#include "web/start_warm_up.h"

using namespace nolv::xm::detail;

namespace {
class PagePlatform final : public ShowPlatform {
public:
    bool run_setup_dialog(const SetupChoices& initial, DisplaySettings* settings, std::string* error) override {
        PageChoices chosen, start;
        start.width = initial.width, start.height = initial.height;
        start.fullscreen = initial.fullscreen, start.music = initial.music;
        if (!run_page_form(start, &chosen)) {
            *error = "the page's setup form cannot be shown";
            return false;
        }
        settings->width = chosen.width, settings->height = chosen.height;
        settings->fullscreen = chosen.fullscreen, settings->music = chosen.music;
        settings->run = chosen.run;
        return true;
    }
    std::unique_ptr<DisplayWindow> create_gl_window(const DisplaySettings& settings, std::string* error) override {
        return create_page_window(settings.width, settings.height, settings.fullscreen, error);
    }
    ClockSource& clock_source() override { return page_clock_source(); }
    void report_failure(const std::string& message) override { report_on_page("nolvemarisca: " + message); }
};

// The show's drawing (as the desktop's GlShowDrawing draws it), with the scenes
// brought to the start time before the clock starts (web/start_warm_up.h).
class PageDrawing final : public ShowDrawing {
public:
    explicit PageDrawing(std::int32_t start_ms) : start_ms_(start_ms) {}
    bool create_resources(int width, int height, std::string* error) override {
        width_ = width, height_ = height;
        return show_.create_resources(width, height, error);
    }
    void draw_waiting_frame(int width, int height) override { show_.draw_waiting_frame(width, height); }
    void init_scenes() override {
        show_.init_scenes();
        if (start_ms_ > 0) warm_up_to(show_, start_ms_, width_, height_);
    }
    void draw_frame(std::int32_t t, int width, int height, const OverlayInfo& overlay) override {
        show_.draw_frame(t, width, height, overlay);
    }
    void release() override { show_.release(); }

private:
    Show show_;
    std::int32_t start_ms_;
    int width_ = 0, height_ = 0;
};

CommandLine page_command_line() {
    const PageParameters p = page_parameters();
    CommandLine line;
    line.start_ms = p.start_ms;
    line.choices.fullscreen = false;
    if (p.no_music) {
        line.show_dialog = false;
        line.choices.music = false;
    }
    return line;
}

// The song's first frames, in whole blocks, into a buffer the caller frees;
// none when it cannot play or the buffer cannot be had.
std::int16_t* pull_blocks(LivePlayback& live, XmSong* song, int frames) {
    if (!live.play_offline(song)) return nullptr;
    const int block = live.block_frames();
    const int blocks = (frames + block - 1) / block;
    auto* out = static_cast<std::int16_t*>(std::malloc(std::size_t(blocks) * block * 2 * sizeof(std::int16_t)));
    if (out)
        for (int b = 0; b < blocks; ++b) live.pull_block(out + std::size_t(b) * block * 2);
    live.stop();
    return out;
}
}  // namespace

// The page's sound check: the first `frames` stereo frames as the page's
// device hears them (the ring's blocks in playing order), 16-bit, into a
// buffer the caller frees; none when the song cannot be loaded.
extern "C" EMSCRIPTEN_KEEPALIVE std::int16_t* nolv_render_offline(int frames) {
    ManualWaveOut device;  // plays nothing: the blocks are pulled
    LivePlayback live;
    const std::optional<EmbeddedResource> bytes = find_embedded_resource("XM", 101);
    if (!bytes || !live.open(&device, 44100)) return nullptr;
    std::string why;
    std::int16_t* out = nullptr;
    if (XmSong* song = xm_load_memory(bytes->data, bytes->size, &why)) {
        out = pull_blocks(live, song, frames);
        xm_free(song);
    }
    live.close();
    return out;
}

int main() {
    const CommandLine options = page_command_line();
    PagePlatform platform;
    LiveMusic music(std::make_unique<WebAudioOut>(), "");
    PageDrawing drawing(options.start_ms);
    const int code = run_show(platform, drawing, music, options);
    page_show_ended();
    return code;
}
