#pragma once
// Command line of xmrender.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nolv/xm.hpp>

using nolv::xm::Interpolation;

struct RenderOptions {
    std::vector<std::string> inputs;  // module files, each rendered on its own
    std::string input;                // the one being rendered; empty with embedded
    bool embedded = false;            // the song linked into the program
    // WAV file, "-" for standard output; with several inputs empty: each
    // goes to its own default_output_name.
    std::string output;
    bool replace = true;            // -y (the default); -n refuses an existing file
    std::optional<double> seconds;  // fixed length instead of "until the song repeats"
    bool rows = false;              // print "order row" at every row start
    bool info = false;              // describe the module instead of rendering it
    std::int32_t rate = 44100;      // output frames a second
    int start_order = 0;            // order position played first
    int loops = 0;                  // extra passes through the song's loop
    Interpolation interpolation = Interpolation::linear;
    // Playback profile: "show" or "tracker"; empty = tracker for a file,
    // show for the embedded song.
    std::string profile;
    bool help = false;
    bool version = false;
    bool quiet = false;  // -q: no progress line
};

extern const char* const xmrender_usage;

// The WAV written without -o: the input's name with ".wav" added, beside
// it (song.xm -> song.xm.wav), as openmpt123 --render names its files.
std::string default_output_name(const RenderOptions& options);

// The options for one of the inputs: input set, and the output unless -o
// named it.
RenderOptions options_for_input(const RenderOptions& options, const std::string& input);

// The options, or nothing with error set to a one-line reason.
std::optional<RenderOptions> parse_render_options(const std::vector<std::string>& args, std::string& error);
