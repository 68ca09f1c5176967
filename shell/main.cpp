// Nolvemarisca: the setup dialog, then the show in its window.
#include <cstdio>

#include "platform/font_source.h"
#include "platform/interrupt_signals.h"
#include "shell/command_line.h"
#include "shell/run_sequence.h"
#include "shell/show_drawing.h"
#include "shell/show_music.h"
#include "shell/system_platform.h"

#ifndef NOLV_VERSION
#define NOLV_VERSION "1.0.0"
#endif

int main(int argc, char** argv) {
    const CommandLine options = parse_command_line(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "nolvemarisca: %s\n", options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(command_line_usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("nolvemarisca %s\n%s\n", NOLV_VERSION, describe_show_fonts().c_str());
        return 0;
    }
    // SIGINT and SIGTERM end the show like Escape, and the start-up at its
    // next step.
    install_interrupt_handlers();
    const auto music = make_show_music();
    return run_show(system_platform(), gl_show_drawing(), *music, options);
}
