#include "cli/console.h"

#include <cstdarg>
#include <cstdio>

namespace {
bool quiet_now = false;
}

int report_usage_error(const char* program, const std::string& reason) {
    std::fprintf(stderr, "%s: %s (see %s --help)\n", program, reason.c_str(), program);
    return exit_usage;
}

int report_failure(const char* program, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", program, reason.c_str());
    return exit_failure;
}

const char* program_version() { return NOLV_VERSION; }

void print_version(const char* program) { std::printf("%s %s\n", program, NOLV_VERSION); }

void set_quiet(bool quiet) { quiet_now = quiet; }

bool quiet() { return quiet_now; }

void print_progress(const char* format, ...) {
    if (quiet_now) return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}
