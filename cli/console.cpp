#include "cli/console.h"

#include <cstdarg>
#include <cstdio>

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

void Console::progress(const char* format, ...) const {
    if (quiet_) return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}
