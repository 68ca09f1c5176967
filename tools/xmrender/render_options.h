#pragma once
// Command line of xmrender.
#include <optional>
#include <string>
#include <vector>

struct RenderOptions {
    std::string input;           // module file; empty with embedded
    bool embedded = false;       // the song linked into the program
    std::string output;          // WAV file
    std::optional<double> seconds;  // fixed length instead of "until the song repeats"
    bool rows = false;           // print "order row" at every row start
    bool help = false;
    bool version = false;
    bool quiet = false;             // -q: no progress line
};

extern const char* const xmrender_usage;

// The options, or nothing with error set to a one-line reason.
std::optional<RenderOptions> parse_render_options(const std::vector<std::string>& args, std::string& error);
