// How long the feeder thread takes to carry out a seek into the embedded
// song: render silently from the start to the target, crossfade, refill the
// ring. The main thread only posts the request, so this is how late the new
// sound comes (its pictures do not wait). Includes up to one 5 ms poll.
#include <benchmark/benchmark.h>

#include <optional>
#include <thread>

#include "music/live_playback.h"
#include "music/wave_out.h"
#include "music/xm_loader.h"
#include "resources/embedded_resources.h"

using namespace nolv::xm::detail;

namespace {
void BM_SeekInto(benchmark::State& state) {
    ManualWaveOut device;
    LivePlayback live;
    if (!live.open(&device, 44100)) {
        state.SkipWithError("no output");
        return;
    }
    const std::optional<EmbeddedResource> bytes = find_embedded_resource("XM", 101);
    XmSong* song = bytes ? xm_load_memory(bytes->data, bytes->size, nullptr) : nullptr;
    if (song == nullptr || !live.play(song, 0)) {
        xm_free(song);
        state.SkipWithError("no song");
        return;
    }
    const std::int64_t target = state.range(0) * 44100;
    for (auto _ : state) {
        live.seek(target);
        while (live.seek_pending()) std::this_thread::yield();
    }
    state.counters["song_s"] = double(state.range(0));
    live.stop();
    xm_free(song);
    live.close();
}
}  // namespace

BENCHMARK(BM_SeekInto)->Arg(10)->Arg(120)->Arg(240)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
