#include "platform/web/audio.h"

#include <emscripten.h>

#include "music/live_playback.h"

using namespace nolv::xm::detail;

// clang-format off
// The page made Module.nolvAudio (an AudioContext) when Run was pressed.
EM_JS(int, audio_js_open, (int rate), {
    const context = Module.nolvAudio;
    if (!context) return 0;
    if (context.sampleRate !== rate) return -1;
    return 1;
});

// A ScriptProcessorNode copies the ring to the output from the position on
// and then lets the feeder re-render what it has played.
EM_JS(void, audio_js_play, (WebAudioOut* device, const short* ring, int frames), {
    const context = Module.nolvAudio;
    const state = Module.nolvAudioState = {position: 0, paused: false, node: null};
    const node = context.createScriptProcessor(8192, 0, 2);
    node.onaudioprocess = (event) => {
        const left = event.outputBuffer.getChannelData(0), right = event.outputBuffer.getChannelData(1);
        const n = left.length;
        if (state.paused) { left.fill(0); right.fill(0); return; }
        const samples = HEAP16.subarray(ring >> 1, (ring >> 1) + frames * 2);
        let at = state.position % frames;
        for (let i = 0; i < n; ++i) {
            left[i] = samples[2 * at] / 32768;
            right[i] = samples[2 * at + 1] / 32768;
            if (++at === frames) at = 0;
        }
        state.position += n;
        Module._nolv_web_audio_poll(device);
    };
    node.connect(context.destination);
    state.node = node;
    if (context.state !== 'running') context.resume();
});

EM_JS(double, audio_js_position, (), { return Module.nolvAudioState ? Module.nolvAudioState.position : 0; });
EM_JS(void, audio_js_pause, (int paused), { if (Module.nolvAudioState) Module.nolvAudioState.paused = !!paused; });
EM_JS(void, audio_js_reset, (), {
    const state = Module.nolvAudioState;
    if (state && state.node) { state.node.onaudioprocess = null; state.node.disconnect(); }
    Module.nolvAudioState = null;
});
// clang-format on

// Between a stop and the reset the device still plays the ring, with no
// song to render.
void WebAudioOut::poll_feeder() {
    if (feeder_ && feeder_->feeder_running()) feeder_->poll_once();
}

extern "C" EMSCRIPTEN_KEEPALIVE void nolv_web_audio_poll(WebAudioOut* device) { device->poll_feeder(); }

bool WebAudioOut::open(int rate) {
    const int result = audio_js_open(rate);
    if (result == 1) return true;
    error_ = result == 0 ? "the page has no audio context (sound starts only after Run)"
                         : "the browser's audio does not run at 44100 Hz";
    return false;
}

void WebAudioOut::play_looping(const std::int16_t* ring, std::uint32_t bytes) {
    audio_js_play(this, ring, int(bytes / 4));
}

std::uint64_t WebAudioOut::position_bytes() { return std::uint64_t(audio_js_position()) * 4; }
void WebAudioOut::pause(bool paused) { audio_js_pause(paused); }
void WebAudioOut::reset() { audio_js_reset(); }
void WebAudioOut::close() { audio_js_reset(); }
