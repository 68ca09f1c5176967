// Renders the same modules with the show's player and, in the same run, with
// libxmp and libopenmpt, in 20 ms blocks at 44100 Hz 16-bit stereo, at each
// player's comparable interpolations:
//   linear   ours linear, libxmp linear, libopenmpt 2 taps (linear)
//   cubic    ours cubic (Catmull-Rom), libxmp spline, libopenmpt 4 taps (cubic)
//   sinc8    ours 8-tap windowed sinc, libopenmpt 8 taps (windowed sinc);
//            libxmp has no such filter
// Reported per player, interpolation and module:
//   rtf                 seconds of sound rendered per second of wall time
//   ns_per_voice_frame  wall time / (output frames x voices sounding)
//   ns_per_channel_frame  wall time / (output frames x the module's channels),
//                       the same yardstick for every player
//   voices              average voices sounding, as each player counts them
//                       (ours: mixer voices with a sample and a level or a ramp,
//                        so a twin that has faded out no longer counts;
//                        libxmp: virtual channels in use; libopenmpt: playing channels)
#include "bench/player/bench_modules.h"

#include <benchmark/benchmark.h>
#include <nolv/xm.h>

#include <chrono>
#include <cstdio>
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

enum class Quality { linear, cubic, sinc8 };
constexpr Quality qualities[] = {Quality::linear, Quality::cubic, Quality::sinc8};
const char* quality_name(Quality q) {
    return q == Quality::linear ? "linear" : q == Quality::cubic ? "cubic" : "sinc8";
}

constexpr int rate = 44100;
constexpr int block = 882;                // 20 ms
constexpr int blocks_per_iteration = 50;  // one second of sound

class Player {
public:
    virtual ~Player() = default;
    // False when the module does not load or the player has no such filter.
    virtual bool open(const std::vector<std::uint8_t>& bytes, Quality quality) = 0;
    virtual void render(std::int16_t* out, int frames) = 0;
    virtual int voices() = 0;
};

class OurPlayer : public Player {
public:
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
        if (nolv_xm_player_create(song_, rate, NOLV_XM_PROFILE_SHOW, &player_) != NOLV_XM_OK) return false;
        nolv_xm_player_set_repeat(player_, -1);
        nolv_xm_player_set_interpolation(player_, quality == Quality::linear  ? NOLV_XM_INTERPOLATION_LINEAR
                                                  : quality == Quality::cubic ? NOLV_XM_INTERPOLATION_CUBIC
                                                                              : NOLV_XM_INTERPOLATION_SINC);
        return true;
    }
    void render(std::int16_t* out, int frames) override { nolv_xm_render_int16(player_, out, frames); }
    int voices() override {
        nolv_xm_position at;
        nolv_xm_player_get_position(player_, &at);
        return at.playing_voices;
    }

private:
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
            xmp_set_player(ctx_, XMP_PLAYER_INTERP, quality == Quality::cubic ? XMP_INTERP_SPLINE : XMP_INTERP_LINEAR);
        return started_;
    }
    void render(std::int16_t* out, int frames) override {
        if (xmp_play_buffer(ctx_, out, frames * 4, 0) != 0) xmp_restart_module(ctx_);
    }
    int voices() override {
        xmp_frame_info info;
        xmp_get_frame_info(ctx_, &info);
        return info.virt_used;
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
        module_->set_render_param(openmpt::module::RENDER_INTERPOLATIONFILTER_LENGTH, quality == Quality::linear  ? 2
                                                                                      : quality == Quality::cubic ? 4
                                                                                                                  : 8);
        return true;
    }
    void render(std::int16_t* out, int frames) override {
        module_->read_interleaved_stereo(rate, static_cast<std::size_t>(frames), out);
    }
    int voices() override { return module_->get_current_playing_channels(); }
    double duration() const { return module_->get_duration_seconds(); }

private:
    std::unique_ptr<openmpt::module> module_;
};
#endif

template <typename P>
void render_module(benchmark::State& state, const BenchModule* module, Quality quality) {
    P player;
    if (!player.open(module->bytes, quality)) {
        state.SkipWithError("the player cannot load the module");
        return;
    }
    std::vector<std::int16_t> out(block * 2);
    std::int64_t frames = 0, voice_frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int b = 0; b < blocks_per_iteration; ++b) {
            player.render(out.data(), block);
            voice_frames += static_cast<std::int64_t>(player.voices()) * block;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        frames += static_cast<std::int64_t>(blocks_per_iteration) * block;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["rtf"] = frames / static_cast<double>(rate) / seconds;
    state.counters["ns_per_voice_frame"] = voice_frames ? seconds * 1e9 / voice_frames : 0;
    const int channels = module->bytes.size() > 69 ? module->bytes[68] | (module->bytes[69] << 8) : 0;
    state.counters["ns_per_channel_frame"] = channels ? seconds * 1e9 / (static_cast<double>(frames) * channels) : 0;
    state.counters["voices"] = frames ? static_cast<double>(voice_frames) / frames : 0;
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<BenchModule> modules = bench_modules();
    for (const Quality q : qualities) {
        for (const BenchModule& m : modules) {
            const std::string tail = std::string("/") + quality_name(q) + "/" + m.name;
            benchmark::RegisterBenchmark(("nolvemarisca" + tail).c_str(), render_module<OurPlayer>, &m, q)
                ->Unit(benchmark::kMillisecond);
#if NOLV_BENCH_LIBXMP
            if (q != Quality::sinc8)
                benchmark::RegisterBenchmark(("libxmp" + tail).c_str(), render_module<XmpPlayer>, &m, q)
                    ->Unit(benchmark::kMillisecond);
#endif
#if NOLV_BENCH_LIBOPENMPT
            benchmark::RegisterBenchmark(("libopenmpt" + tail).c_str(), render_module<OpenmptPlayer>, &m, q)
                ->Unit(benchmark::kMillisecond);
#endif
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
