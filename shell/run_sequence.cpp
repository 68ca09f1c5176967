#include "shell/run_sequence.h"

#include <cstdio>
#include <cstdlib>

#include "shell/main_loop.h"

namespace {
constexpr int EXIT_STARTUP_FAILED = 1;
constexpr int EXIT_RECORD_FAILED = 1;  // the show ran, its --frame-times file is incomplete

DisplaySettings settings_from(const SetupChoices& choices) {
    DisplaySettings settings;
    settings.width = choices.width;
    settings.height = choices.height;
    settings.fullscreen = choices.fullscreen;
    settings.music = choices.music;
    settings.run = true;
    return settings;
}

// With NOLV_TRACE set, the shutdown steps are told on stderr.
void trace(const char* step) {
    if (std::getenv("NOLV_TRACE")) std::fprintf(stderr, "nolvemarisca: %s\n", step);
}

void shut_down(ShowDrawing& drawing, ShowMusic& music, bool music_on) {
    drawing.release();
    trace("scenes, textures and fonts released");
    if (music_on) {
        music.shutdown();
        trace("music shut down");
    }
}
}  // namespace

int run_show(ShowPlatform& platform, ShowDrawing& drawing, ShowMusic& music, const CommandLine& options) {
    DisplaySettings settings;
    std::string error;
    if (!options.show_dialog) {
        settings = settings_from(options.choices);
    } else if (!platform.run_setup_dialog(options.choices, &settings, &error)) {
        platform.report_failure(error);
        return EXIT_STARTUP_FAILED;
    }
    if (!settings.run || platform.interrupted()) return 0;
    FrameTimeRecord frame_times;
    if (!options.frame_times.empty() && !frame_times.open(options.frame_times, &error)) {
        platform.report_failure(error);
        return EXIT_STARTUP_FAILED;
    }

    std::unique_ptr<DisplayWindow> window = platform.create_gl_window(settings, &error);
    if (!window) {
        platform.report_failure(error);
        return EXIT_STARTUP_FAILED;
    }
    if (platform.interrupted()) return 0;
    if (settings.music && !music.load(&error)) {
        if (!platform.offer_show_without_music(error)) return EXIT_STARTUP_FAILED;
        music.shutdown();  // whatever the failed load had opened
        settings.music = false;
    }
    if (!drawing.create_resources(settings.width, settings.height, &error)) {
        platform.report_failure(error);
        return EXIT_STARTUP_FAILED;
    }
    drawing.draw_waiting_frame(settings.width, settings.height);
    window->present();
    drawing.init_scenes();
    if (platform.interrupted()) {
        // Asked to end while loading: no show, but the orderly end.
        shut_down(drawing, music, settings.music);
        return 0;
    }
    if (settings.music) music.play(options.start_ms);

    FrameClock clock(platform.clock_source());
    clock.start();  // right after the music starts: sound and pictures begin together
    clock.adjust_seek(static_cast<float>(options.start_ms / 1000.0));
    MainLoop loop{*window, clock, drawing, music, settings.width, settings.height, settings.music};
    loop.music_ahead_ms = clock.seek_milliseconds();
    loop.frame_times = frame_times.is_open() ? &frame_times : nullptr;
    loop.run();
    const bool recorded = frame_times.close(&error);
    if (!recorded) std::fprintf(stderr, "nolvemarisca: %s\n", error.c_str());
    if (options.report_time)
        std::fprintf(stderr,
                     "nolvemarisca: show time at exit %d ms (clock %d ms, seek offset %d ms, %d frames, "
                     "longest frame %.1f ms)\n",
                     loop.t, static_cast<int>(clock.milliseconds()), clock.seek_milliseconds(), loop.frames_drawn,
                     double(loop.longest_frame_ms));

    shut_down(drawing, music, settings.music);  // the music plays until here
    return recorded ? 0 : EXIT_RECORD_FAILED;
}
