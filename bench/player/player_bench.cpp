// Renders the same modules with the show's player, libxmp and libopenmpt in
// 20 ms blocks at 44100 Hz 16-bit stereo, at each filter length all three
// offer alike:
//   1 tap    ours none, libxmp nearest, libopenmpt 1 tap
//   2 taps   ours linear, libxmp linear, libopenmpt 2 taps
//   4 taps   ours cubic (Catmull-Rom), libxmp spline, libopenmpt 4 taps (cubic)
//   8 taps   ours 8-tap windowed sinc, libopenmpt 8 taps (windowed sinc);
//            libxmp has no such filter
// Every player of every module and filter length renders the same second of
// sound in turn, round after round (A B C A B C ...), so that a change of
// load falls on all of them alike. Printed per module and filter length:
// the median nanoseconds per channel-frame (wall time / output frames /
// the module's channels, the one yardstick all three count alike) and how
// many times faster ours is than each peer (the median over rounds of the
// ratio of their times in the same round); then each player's cost of its
// longer filters against its 2-tap one, also as medians of paired ratios.
//
//   player_bench [--rounds N] [--seconds S] [--modules NAME,...] [--players NAME,...] [--taps 1,2,4,8]
//                [--profile show|tracker]
#include "bench/player/bench_modules.h"
#include "bench/player/interleaved_rounds.h"

#include <nolv/xm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#if NOLV_BENCH_LIBXMP
#include <xmp.h>
#endif
#if NOLV_BENCH_LIBOPENMPT
#include <libopenmpt/libopenmpt.hpp>
#endif

namespace {

// Filter lengths, in taps.
enum class Quality { nearest = 1, linear = 2, cubic = 4, sinc8 = 8 };
constexpr Quality qualities[] = {Quality::nearest, Quality::linear, Quality::cubic, Quality::sinc8};
const char* quality_name(Quality q) {
    return q == Quality::nearest  ? "1 tap"
           : q == Quality::linear ? "2 taps"
           : q == Quality::cubic  ? "4 taps"
                                  : "8 taps";
}

constexpr int rate = 44100;
constexpr int block = 882;  // 20 ms

class Player {
public:
    virtual ~Player() = default;
    // False when the module does not load or the player has no such filter.
    virtual bool open(const std::vector<std::uint8_t>& bytes, Quality quality) = 0;
    virtual void render(std::int16_t* out, int frames) = 0;
};

class OurPlayer : public Player {
public:
    explicit OurPlayer(int profile) : profile_(profile) {}
    ~OurPlayer() override {
        nolv_xm_player_free(player_);
        nolv_xm_song_free(song_);
    }
    bool open(const std::vector<std::uint8_t>& bytes, Quality quality) override {
        nolv_xm_load_report report;
        if (nolv_xm_song_load_memory(bytes.data(), bytes.size(), &song_, &report) != NOLV_XM_OK) {
            std::fprintf(stderr, "our loader: %s\n", report.message);
            return false;
        }
        if (nolv_xm_player_create(song_, rate, profile_, &player_) != NOLV_XM_OK) return false;
        nolv_xm_player_set_repeat(player_, -1);
        nolv_xm_player_set_interpolation(player_, quality == Quality::nearest  ? NOLV_XM_INTERPOLATION_NONE
                                                  : quality == Quality::linear ? NOLV_XM_INTERPOLATION_LINEAR
                                                  : quality == Quality::cubic  ? NOLV_XM_INTERPOLATION_CUBIC
                                                                               : NOLV_XM_INTERPOLATION_SINC);
        return true;
    }
    void render(std::int16_t* out, int frames) override { nolv_xm_render_int16(player_, out, frames); }

private:
    int profile_;  // NOLV_XM_PROFILE_*
    nolv_xm_song* song_ = nullptr;
    nolv_xm_player* player_ = nullptr;
};

#if NOLV_BENCH_LIBXMP
class XmpPlayer : public Player {
public:
    ~XmpPlayer() override {
        if (started_) xmp_end_player(ctx_);
        if (loaded_) xmp_release_module(ctx_);
        xmp_free_context(ctx_);
    }
    bool open(const std::vector<std::uint8_t>& bytes, Quality quality) override {
        if (quality == Quality::sinc8) return false;
        bytes_ = bytes;
        loaded_ = xmp_load_module_from_memory(ctx_, bytes_.data(), static_cast<long>(bytes_.size())) == 0;
        started_ = loaded_ && xmp_start_player(ctx_, rate, 0) == 0;
        if (started_)
            xmp_set_player(ctx_, XMP_PLAYER_INTERP,
                           quality == Quality::nearest  ? XMP_INTERP_NEAREST
                           : quality == Quality::linear ? XMP_INTERP_LINEAR
                                                        : XMP_INTERP_SPLINE);
        return started_;
    }
    void render(std::int16_t* out, int frames) override {
        if (xmp_play_buffer(ctx_, out, frames * 4, 0) != 0) xmp_restart_module(ctx_);
    }

private:
    xmp_context ctx_ = xmp_create_context();
    std::vector<std::uint8_t> bytes_;
    bool loaded_ = false, started_ = false;
};
#endif

#if NOLV_BENCH_LIBOPENMPT
class OpenmptPlayer : public Player {
public:
    bool open(const std::vector<std::uint8_t>& bytes, Quality quality) override {
        try {
            module_ = std::make_unique<openmpt::module>(bytes);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "libopenmpt: %s\n", e.what());
            return false;
        }
        module_->set_repeat_count(-1);
        module_->set_render_param(openmpt::module::RENDER_INTERPOLATIONFILTER_LENGTH, static_cast<int>(quality));
        return true;
    }
    void render(std::int16_t* out, int frames) override {
        module_->read_interleaved_stereo(rate, static_cast<std::size_t>(frames), out);
    }

private:
    std::unique_ptr<openmpt::module> module_;
};
#endif

constexpr int player_kinds = 3;
const char* const player_names[player_kinds] = {"ours", "libxmp", "libopenmpt"};

std::unique_ptr<Player> make_player(int kind, int profile) {
    switch (kind) {
    case 0: return std::make_unique<OurPlayer>(profile);
#if NOLV_BENCH_LIBXMP
    case 1: return std::make_unique<XmpPlayer>();
#endif
#if NOLV_BENCH_LIBOPENMPT
    case 2: return std::make_unique<OpenmptPlayer>();
#endif
    default: return nullptr;
    }
}

struct Options {
    int rounds = 30;
    double seconds = 1.0;                // sound rendered per player and round
    std::vector<std::string> only;       // module names; empty = all
    std::vector<std::string> players;    // player names; empty = all
    std::vector<std::string> taps;       // filter lengths ("1", "2", "4", "8"); empty = all
    int profile = NOLV_XM_PROFILE_SHOW;  // how ours plays
};

std::vector<std::string> split_names(const std::string& list) {
    std::vector<std::string> names;
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        names.push_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return names;
}

bool chosen(const std::vector<std::string>& names, const std::string& name) {
    return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
}

const char* const usage =
    "usage: player_bench [--rounds N] [--seconds S] [--modules NAME,...] [--players ours,libxmp,libopenmpt]"
    " [--taps 1,2,4,8] [--profile show|tracker]";

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--rounds") == 0 && has_value) {
            options.rounds = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seconds") == 0 && has_value) {
            options.seconds = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--modules") == 0 && has_value) {
            options.only = split_names(argv[++i]);
        } else if (std::strcmp(argv[i], "--taps") == 0 && has_value) {
            options.taps = split_names(argv[++i]);
        } else if (std::strcmp(argv[i], "--players") == 0 && has_value) {
            options.players = split_names(argv[++i]);
        } else if (std::strcmp(argv[i], "--profile") == 0 && has_value &&
                   (std::strcmp(argv[i + 1], "show") == 0 || std::strcmp(argv[i + 1], "tracker") == 0)) {
            options.profile = std::strcmp(argv[++i], "show") == 0 ? NOLV_XM_PROFILE_SHOW : NOLV_XM_PROFILE_TRACKER;
        } else {
            std::fprintf(stderr, "%s\n", usage);
            return false;
        }
    }
    return options.rounds > 0 && options.seconds > 0;
}

// One player of one module at one filter length, and its times.
struct Entry {
    const BenchModule* module;
    Quality quality;
    int kind;
    std::unique_ptr<Player> player;
    std::vector<double> seconds;
};

int channels_of(const BenchModule& m) { return m.bytes.size() > 69 ? m.bytes[68] | (m.bytes[69] << 8) : 0; }

const Entry* find(const std::vector<Entry>& entries, const BenchModule* m, Quality q, int kind) {
    for (const Entry& e : entries)
        if (e.module == m && e.quality == q && e.kind == kind) return &e;
    return nullptr;
}

void print_speeds(const std::vector<Entry>& entries, const std::vector<const BenchModule*>& modules, int frames) {
    std::printf("\n%-9s %-7s %10s %10s %10s   %12s %12s\n", "module", "filter", "ours", "libxmp", "libopenmpt",
                "libxmp/ours", "openmpt/ours");
    std::printf("%-9s %-7s %32s   %25s\n", "", "", "(ns per channel-frame)", "(times faster: ours)");
    for (const BenchModule* m : modules) {
        for (const Quality q : qualities) {
            const Entry* ours = find(entries, m, q, 0);
            if (ours == nullptr) continue;
            std::printf("%-9s %-7s", m->name.c_str(), quality_name(q));
            const double per_frame = 1e9 / (static_cast<double>(frames) * channels_of(*m));
            for (int kind = 0; kind < player_kinds; ++kind) {
                const Entry* e = find(entries, m, q, kind);
                if (e)
                    std::printf(" %10.3f", median(e->seconds) * per_frame);
                else
                    std::printf(" %10s", "-");
            }
            std::printf("  ");
            for (int kind = 1; kind < player_kinds; ++kind) {
                const Entry* e = find(entries, m, q, kind);
                if (e)
                    std::printf(" %12.2f", median_ratio(e->seconds, ours->seconds));
                else
                    std::printf(" %12s", "-");
            }
            std::printf("\n");
        }
    }
}

// Each player's longer (and shorter) filters against its 2-tap one.
void print_filter_costs(const std::vector<Entry>& entries, const std::vector<const BenchModule*>& modules) {
    std::printf("\n%-9s %-11s %8s %8s %8s   (time against its own 2 taps)\n", "module", "player", "1 tap", "4 taps",
                "8 taps");
    for (const BenchModule* m : modules) {
        for (int kind = 0; kind < player_kinds; ++kind) {
            const Entry* linear = find(entries, m, Quality::linear, kind);
            if (linear == nullptr) continue;
            std::printf("%-9s %-11s", m->name.c_str(), player_names[kind]);
            for (const Quality q : {Quality::nearest, Quality::cubic, Quality::sinc8}) {
                const Entry* e = find(entries, m, q, kind);
                if (e)
                    std::printf(" %8.2f", median_ratio(e->seconds, linear->seconds));
                else
                    std::printf(" %8s", "-");
            }
            std::printf("\n");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    static const std::vector<BenchModule> all = bench_modules();
    std::vector<const BenchModule*> modules;
    for (const BenchModule& m : all)
        if (chosen(options.only, m.name)) modules.push_back(&m);
    std::vector<Entry> entries;
    for (const BenchModule* m : modules) {
        for (const Quality q : qualities) {
            if (!chosen(options.taps, std::to_string(static_cast<int>(q)))) continue;
            for (int kind = 0; kind < player_kinds; ++kind) {
                if (!chosen(options.players, player_names[kind])) continue;
                std::unique_ptr<Player> player = make_player(kind, options.profile);
                if (player && player->open(m->bytes, q)) entries.push_back({m, q, kind, std::move(player), {}});
            }
        }
    }
    const int blocks = static_cast<int>(options.seconds * rate / block + 0.5);
    std::vector<std::int16_t> out(block * 2);
    std::vector<std::function<void()>> work;
    for (Entry& e : entries)
        work.push_back([&e, &out, blocks] {
            for (int b = 0; b < blocks; ++b) e.player->render(out.data(), block);
        });
    std::printf("%d rounds of %d ms of sound per player, module and filter, interleaved\n", options.rounds,
                blocks * block * 1000 / rate);
    RoundTimes times = time_in_rounds(work, options.rounds, 1);
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i].seconds = std::move(times.seconds[i]);
    print_speeds(entries, modules, blocks * block);
    print_filter_costs(entries, modules);
    return 0;
}
