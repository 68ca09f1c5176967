#include "shell/run_sequence.h"

#include "shell/main_loop.h"

namespace {
constexpr int EXIT_STARTUP_FAILED = 1;

DisplaySettings settings_from(const SetupChoices& choices) {
    DisplaySettings settings;
    settings.width = choices.width;
    settings.height = choices.height;
    settings.fullscreen = choices.fullscreen;
    settings.music = choices.music;
    settings.run = true;
    return settings;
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
    if (!settings.run) return 0;

    std::unique_ptr<DisplayWindow> window = platform.create_gl_window(settings, &error);
    if (!window) {
        platform.report_failure(error);
        return EXIT_STARTUP_FAILED;
    }
    if (settings.music && !music.load(&error)) {
        platform.report_failure(error);
        return EXIT_STARTUP_FAILED;
    }
    if (!drawing.create_resources(settings.width, settings.height, &error)) {
        platform.report_failure(error);
        return EXIT_STARTUP_FAILED;
    }
    drawing.draw_waiting_frame(settings.width, settings.height);
    window->present();
    drawing.init_scenes();
    if (settings.music) music.play();

    FrameClock clock(platform.clock_source());
    clock.start();  // right after the music starts: sound and pictures begin together
    MainLoop loop{*window, clock, drawing, music, settings.width, settings.height, settings.music};
    loop.run();

    drawing.release();
    if (settings.music) music.shutdown();  // the music plays until here
    return 0;
}
