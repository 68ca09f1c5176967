#include "shell/system_platform.h"

#include <cstdio>

#include "platform/dialog_template.h"
#include "platform/gtk_dialog.h"
#include "platform/interrupt_signals.h"
#include "platform/message_box.h"
#include "platform/sdl_window.h"
#include "resources/embedded_resources.h"
#include "shell/setup_dialog.h"

namespace {
const char* const PLAY_WITHOUT_MUSIC = "Play without music";
const char* const QUIT = "Quit";

class SystemPlatform final : public ShowPlatform {
public:
    explicit SystemPlatform(int window_samples) : window_samples_(window_samples), clock_(make_system_clock_source()) {}

    bool run_setup_dialog(const SetupChoices& initial, DisplaySettings* settings, std::string* error) override {
        const auto resource = find_embedded_resource("DIALOG", SETUP_DIALOG_RESOURCE);
        if (!resource) {
            *error = "the setup dialog is missing from this build; rebuild the program";
            return false;
        }
        DialogTemplate dialog;
        const std::string_view text(reinterpret_cast<const char*>(resource->data), resource->size);
        if (!parse_dialog_template(text, &dialog, error)) return false;
        SetupDialogContext context{settings, initial};
        int result = 0;
        return run_gtk_dialog(dialog, &setup_dialog_proc, &context, &result, error);
    }

    std::unique_ptr<DisplayWindow> create_gl_window(const DisplaySettings& settings, std::string* error) override {
        WindowRequest request;
        request.width = settings.width;
        request.height = settings.height;
        request.fullscreen = settings.fullscreen;
        request.title = WINDOW_TITLE;
        request.samples = window_samples_;
        // The program's own icon: resource ICON 32512, a PNG made by the build.
        if (const auto icon = find_embedded_resource("ICON", 32512)) {
            request.icon_png = icon->data;
            request.icon_png_size = icon->size;
        }
        return create_sdl_window(request, error);
    }

    ClockSource& clock_source() override { return *clock_; }

    void report_failure(const std::string& message) override {
        std::fprintf(stderr, "nolvemarisca: %s\n", message.c_str());
        if (message.find("no display found") == std::string::npos) show_error_box(WINDOW_TITLE, message);
    }

    bool offer_show_without_music(const std::string& message) override {
        std::fprintf(stderr, "nolvemarisca: %s\n", message.c_str());
        const std::string question = message + "\n\nPlay the show without music?";
        const int choice = show_choice_box(WINDOW_TITLE, question, {PLAY_WITHOUT_MUSIC, QUIT});
        if (choice != 0) return false;
        std::fputs("nolvemarisca: playing without music\n", stderr);
        return true;
    }

    bool interrupted() override { return interrupt_requested(); }

private:
    const int window_samples_;
    const std::unique_ptr<ClockSource> clock_;
};

}  // namespace

std::unique_ptr<ShowPlatform> make_system_platform(int window_samples) {
    return std::make_unique<SystemPlatform>(window_samples);
}
