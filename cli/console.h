#pragma once
// What the show and its tools print besides their results, the same way in
// all three: exit status 0 for success, 1 for a failure, 2 for a usage
// error; a usage error is one line pointing at --help; progress is
// silenced by -q.
#include <string>

constexpr int exit_success = 0;
constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

// "PROGRAM: REASON (see PROGRAM --help)" on stderr; returns exit_usage.
int report_usage_error(const char* program, const std::string& reason);
// "PROGRAM: REASON" on stderr; returns exit_failure.
int report_failure(const char* program, const std::string& reason);

// The release every program reports with --version.
const char* program_version();
// "PROGRAM VERSION" on stdout.
void print_version(const char* program);

// Where a run's progress lines go: stderr, or nowhere under -q/--quiet.
// Made from the options and handed to what reports progress.
class Console {
public:
    explicit Console(bool quiet = false) : quiet_(quiet) {}
    // A progress line on stderr, printf style, unless quiet.
    void progress(const char* format, ...) const __attribute__((format(printf, 2, 3)));

private:
    bool quiet_;
};
