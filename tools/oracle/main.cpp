// xm-oracle: plays each module with the show's player, libxmp (FastTracker 2
// personality) and libopenmpt, all with linear interpolation, and prints
// where their order/row paths part and how well their mixes correlate.
#include "tools/oracle/comparison.h"
#include "tools/oracle/rendition.h"
#include "tools/xmrender/wav_writer.h"
#include "tools/oracle/tick_probe.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const char* const usage =
    "usage: xm-oracle [--seconds S] [--sequence-seconds S] [--profile show|tracker]\n"
    "                 [--threshold C] [--brief] [--paths] [--dump DIR]\n"
    "                 [--ticks N] MODULE.xm...\n"
    "\n"
    "Plays every module with the show's player, with libxmp (FastTracker 2 mode) and\n"
    "with libopenmpt, all at 44100 Hz with linear interpolation, and prints:\n"
    "  path   whether the order/row sequences agree, and where they part;\n"
    "  sound  the correlation of the left and right mixes over the first S seconds,\n"
    "         and where a 0.1 s window first falls below C.\n"
    "A module counts as matched when our path equals libxmp's wherever the two peers'\n"
    "paths agree, and our sound correlates at least C with both peers wherever they\n"
    "correlate at least C with each other. The exit status is 0 when every module\n"
    "matched, 1 when one did not, 2 on a usage error.\n"
    "\n"
    "  --seconds S           sound compared, default 30\n"
    "  --sequence-seconds S  row path followed at most this long, default 180\n"
    "  --profile P           our playback profile, default tracker\n"
    "  --threshold C         correlation that counts as the same sound, default 0.99\n"
    "  --brief               one line per module\n"
    "  --paths               also print each player's whole order/row path\n"
    "  --dump DIR            also write each player's sound as DIR/NAME.ours.wav,\n"
    "                        NAME.libxmp.wav and NAME.libopenmpt.wav\n"
    "  --ticks N             also print the pitch (Hz) and peak level of each of\n"
    "                        the first N ticks for each player (at the module's\n"
    "                        default tempo; for one-voice modules of a plain wave)\n"
    "  -h, --help            this text\n";

struct Options {
    oracle::RenderRequest request;
    double threshold = 0.99;
    bool brief = false;
    bool paths = false;
    std::string dump;  // directory for the three renders, empty = none
    int ticks = 0;
    std::vector<std::string> files;
};

bool parse_number(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end && *end == '\0' && *text != '\0' && value >= 0;
}

// Nothing on a usage error, with the reason printed.
bool parse(int argc, char** argv, Options& o, bool& help) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        double value = 0;
        if (a == "-h" || a == "--help") {
            help = true;
            return true;
        } else if ((a == "--seconds" || a == "--sequence-seconds" || a == "--threshold") && has_value &&
                   parse_number(argv[i + 1], value)) {
            (a == "--seconds"     ? o.request.audio_seconds
             : a == "--threshold" ? o.threshold
                                  : o.request.sequence_seconds) = value;
            ++i;
        } else if (a == "--profile" && has_value) {
            o.request.profile = argv[++i];
            if (o.request.profile != "show" && o.request.profile != "tracker") {
                std::fprintf(stderr, "xm-oracle: --profile is show or tracker, not %s\n", argv[i]);
                return false;
            }
        } else if (a == "--dump" && has_value) {
            o.dump = argv[++i];
        } else if (a == "--ticks" && has_value && parse_number(argv[i + 1], value)) {
            o.ticks = static_cast<int>(value);
            ++i;
        } else if (a == "--brief") {
            o.brief = true;
        } else if (a == "--paths") {
            o.paths = true;
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "xm-oracle: unknown option or missing value: %s\n", a.c_str());
            return false;
        } else {
            o.files.push_back(a);
        }
    }
    if (o.files.empty()) std::fprintf(stderr, "xm-oracle: no module given\n");
    return !o.files.empty();
}

bool read_file(const std::string& path, oracle::Bytes& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Writes one player's sound beside the others for a closer look.
void dump_render(const Options& o, const std::string& path, const char* player, const oracle::Rendition& r) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".xm") == 0) name.resize(name.size() - 3);
    const std::string out = o.dump + "/" + name + "." + player + ".wav";
    WavWriter wav;
    if (!wav.open(out, oracle::rate) || !wav.write(r.pcm.data(), static_cast<std::int32_t>(r.pcm.size() / 2)) ||
        !wav.close())
        std::fprintf(stderr, "xm-oracle: %s: %s\n", out.c_str(), wav.error().c_str());
}

struct Tally {
    int modules = 0, all_load = 0, peers_same_path = 0, ours_same_path = 0, peers_same_sound = 0, ours_same_sound = 0,
        matched = 0;
};

std::string sound_text(const oracle::SoundComparison& s) {
    char text[96];
    if (s.first_divergence >= 0)
        std::snprintf(text, sizeof text, "L %.4f R %.4f, parts at %.1f s", s.left, s.right, s.first_divergence);
    else
        std::snprintf(text, sizeof text, "L %.4f R %.4f", s.left, s.right);
    return text;
}

void print_path(const char* player, const oracle::Rendition& r) {
    std::printf("  %-10s", player);
    for (const oracle::RowStart& row : r.rows) std::printf(" %02X:%02X", row.order, row.row);
    std::printf("\n");
}

void print_ticks(const oracle::Bytes& module, const oracle::Rendition& ours, const oracle::Rendition& xmp,
                 const oracle::Rendition& mpt, int ticks) {
    const int frames = oracle::frames_per_tick_of(module);
    if (frames <= 0) return;
    const auto a = oracle::measure_ticks(ours, frames, ticks);
    const auto b = oracle::measure_ticks(xmp, frames, ticks);
    const auto c = oracle::measure_ticks(mpt, frames, ticks);
    std::printf("  tick        ours Hz  peak     libxmp Hz  peak  libopenmpt Hz  peak\n");
    for (std::size_t t = 0; t < a.size() && t < b.size() && t < c.size(); ++t)
        std::printf("  %4zu  %12.1f %5d  %12.1f %5d  %12.1f %5d\n", t, a[t].hz, a[t].peak, b[t].hz, b[t].peak, c[t].hz,
                    c[t].peak);
}

// One module: prints the comparison and counts it; true when it matched.
bool compare_module(const std::string& path, const Options& o, Tally& tally) {
    ++tally.modules;
    oracle::Bytes bytes;
    if (!read_file(path, bytes)) {
        std::printf("%s: cannot be read\n", path.c_str());
        return false;
    }
    const oracle::Rendition ours = oracle::render_ours(bytes, o.request);
    const oracle::Rendition xmp = oracle::render_libxmp(bytes, o.request);
    const oracle::Rendition mpt = oracle::render_libopenmpt(bytes, o.request);
    if (!xmp.loaded || !mpt.loaded || !ours.loaded) {
        const bool peers_load = xmp.loaded && mpt.loaded;
        const bool matched = !peers_load || ours.loaded;
        std::printf("%s: %s | %s | %s%s\n", path.c_str(), ours.loaded ? "ours loads" : ours.error.c_str(),
                    xmp.loaded ? "libxmp loads" : xmp.error.c_str(),
                    mpt.loaded ? "libopenmpt loads" : mpt.error.c_str(), matched ? "" : "  LOAD");
        if (matched) ++tally.matched;
        return matched;
    }
    ++tally.all_load;
    if (!o.dump.empty()) {
        dump_render(o, path, "ours", ours);
        dump_render(o, path, "libxmp", xmp);
        dump_render(o, path, "libopenmpt", mpt);
    }
    const oracle::PathDifference peers_path = oracle::compare_paths(xmp, mpt);
    const oracle::PathDifference our_path = oracle::compare_paths(ours, xmp);
    const oracle::SoundComparison peers_sound = oracle::compare_sound(xmp, mpt, o.threshold);
    const oracle::SoundComparison vs_xmp = oracle::compare_sound(ours, xmp, o.threshold);
    const oracle::SoundComparison vs_mpt = oracle::compare_sound(ours, mpt, o.threshold);
    const bool peers_agree_path = peers_path.same;
    const bool path_ok = !peers_agree_path || our_path.same;
    const bool peers_agree_sound = peers_sound.worst() >= o.threshold;
    const bool sound_ok = !peers_agree_sound || (vs_xmp.worst() >= o.threshold && vs_mpt.worst() >= o.threshold);
    tally.peers_same_path += peers_agree_path;
    tally.ours_same_path += peers_agree_path && our_path.same;
    tally.peers_same_sound += peers_agree_sound;
    tally.ours_same_sound += peers_agree_sound && sound_ok;
    const bool matched = path_ok && sound_ok;
    tally.matched += matched;
    const std::string verdict = matched ? "ok" : (!path_ok ? (sound_ok ? "PATH" : "PATH SOUND") : "SOUND");
    if (o.paths) {
        print_path("ours", ours);
        print_path("libxmp", xmp);
        print_path("libopenmpt", mpt);
    }
    if (o.ticks > 0) print_ticks(bytes, ours, xmp, mpt, o.ticks);
    if (o.brief) {
        std::printf("%-40s %-10s peers %.4f  ours~xmp %.4f  ours~mpt %.4f  path %s/%s\n", path.c_str(), verdict.c_str(),
                    peers_sound.worst(), vs_xmp.worst(), vs_mpt.worst(),
                    peers_agree_path ? "peers-same" : "peers-differ", our_path.same ? "ours-same" : "ours-differs");
        return matched;
    }
    std::printf("%s: %s\n", path.c_str(), verdict.c_str());
    std::printf("  played: ours %.1f s%s, libxmp %.1f s%s, libopenmpt %.1f s%s\n", ours.seconds,
                ours.ended ? " (ended)" : "", xmp.seconds, xmp.ended ? " (ended)" : "", mpt.seconds,
                mpt.ended ? " (ended)" : "");
    std::printf("  path  libxmp/libopenmpt: %s\n", peers_path.text.c_str());
    std::printf("  path  ours/libxmp:       %s\n", our_path.text.c_str());
    std::printf("  sound libxmp/libopenmpt: %s\n", sound_text(peers_sound).c_str());
    std::printf("  sound ours/libxmp:       %s\n", sound_text(vs_xmp).c_str());
    std::printf("  sound ours/libopenmpt:   %s\n", sound_text(vs_mpt).c_str());
    return matched;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    bool help = false;
    if (!parse(argc, argv, o, help)) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (help) {
        std::fputs(usage, stdout);
        return 0;
    }
    Tally t;
    bool all = true;
    for (const std::string& file : o.files) all = compare_module(file, o, t) && all;
    std::printf(
        "\n%d modules, %d load in all three; paths: peers agree on %d, ours matches libxmp on %d of them; "
        "sound: peers agree on %d, ours agrees with both on %d of them; %d of %d matched\n",
        t.modules, t.all_load, t.peers_same_path, t.ours_same_path, t.peers_same_sound, t.ours_same_sound, t.matched,
        t.modules);
    return all ? 0 : 1;
}
