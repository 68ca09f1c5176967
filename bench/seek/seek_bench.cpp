// How long the feeder thread takes to carry out a seek into the embedded
// song: render silently from the start to the target, crossfade, refill the
// ring. The main thread only posts the request, so this is how late the new
// sound comes (its pictures do not wait). Includes up to one 5 ms poll.
#include <benchmark/benchmark.h>

#include <thread>

#include "music/audio_output.h"
#include "music/show_streams.h"
#include "music/wave_out.h"
#include "music/xm_loader.h"

using namespace nolv::xm::detail;

namespace {
void BM_SeekInto(benchmark::State& state) {
    ManualWaveOut device;
    set_wave_out_device(&device);
    install_resource_stream();
    if (!audio_open(44100)) {
        state.SkipWithError("no output");
        return;
    }
    XmSong* song = xm_load("XM");
    if (song == nullptr || !xm_play(song)) {
        state.SkipWithError("no song");
        return;
    }
    const std::int64_t target = state.range(0) * 44100;
    for (auto _ : state) {
        xm_seek(target);
        while (xm_seek_pending()) std::this_thread::yield();
    }
    state.counters["song_s"] = double(state.range(0));
    xm_stop(song);
    xm_free(song);
    audio_close();
    set_wave_out_device(nullptr);
}
}  // namespace

BENCHMARK(BM_SeekInto)->Arg(10)->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
