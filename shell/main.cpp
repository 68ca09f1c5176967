// Nolvemarisca: the setup dialog, then the show in its window.
#include <cstdio>

#include "cli/console.h"
#include "platform/font_source.h"
#include "platform/interrupt_signals.h"
#include "shell/command_line.h"
#include "shell/run_sequence.h"
#include "shell/show_drawing.h"
#include "shell/show_music.h"
#include "shell/system_platform.h"

int main(int argc, char** argv) {
    const CommandLine options = parse_command_line(argc, argv);
    if (!options.error.empty()) return report_usage_error("nolvemarisca", options.error);
    if (options.help) {
        std::fputs(command_line_usage(), stdout);
        return exit_success;
    }
    if (options.version) {
        print_version("nolvemarisca");
        if (!options.quiet) std::printf("%s\n", describe_show_fonts().c_str());
        return exit_success;
    }
    // SIGINT, SIGTERM and SIGHUP end the show like Escape, and the start-up
    // at its next step.
    install_interrupt_handlers();
    const auto platform = make_system_platform(options.samples);
    const auto drawing = make_gl_show_drawing();
    const auto music = make_show_music();
    return run_show(*platform, *drawing, *music, options);
}
