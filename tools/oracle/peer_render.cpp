// libxmp and libopenmpt as black boxes through their public C interfaces:
// libxmp in its FastTracker 2 personality, both with linear interpolation
// and full stereo separation, each playing the song once to its own end.
#include "tools/oracle/rendition.h"

#include <libopenmpt/libopenmpt.h>
#include <xmp.h>

#include <algorithm>
#include <cmath>

namespace oracle {

namespace {

// Keeps what the request wants of one stretch of frames.
void keep_audio(Rendition& r, const std::int16_t* frames, std::size_t count, const RenderRequest& request) {
    const std::size_t wanted = static_cast<std::size_t>(std::llround(request.audio_seconds * rate)) * 2;
    const std::size_t room = wanted > r.pcm.size() ? wanted - r.pcm.size() : 0;
    r.pcm.insert(r.pcm.end(), frames, frames + std::min(room, count * 2));
}

void note_row(Rendition& r, int order, int row) {
    if (r.rows.empty() || !(r.rows.back() == RowStart{order, row})) r.rows.push_back({order, row});
}

}  // namespace

Rendition render_libxmp(const Bytes& module, const RenderRequest& request) {
    Rendition r;
    xmp_context ctx = xmp_create_context();
    if (xmp_load_module_from_memory(ctx, module.data(), static_cast<long>(module.size())) != 0) {
        r.error = "libxmp cannot load it";
        xmp_free_context(ctx);
        return r;
    }
    xmp_set_player(ctx, XMP_PLAYER_MODE, XMP_MODE_FT2);
    if (xmp_start_player(ctx, rate, 0) != 0) {
        r.error = "libxmp cannot start it";
        xmp_release_module(ctx);
        xmp_free_context(ctx);
        return r;
    }
    r.loaded = true;
    xmp_set_player(ctx, XMP_PLAYER_MODE, XMP_MODE_FT2);
    xmp_set_player(ctx, XMP_PLAYER_INTERP, XMP_INTERP_LINEAR);
    xmp_set_player(ctx, XMP_PLAYER_MIX, 100);
    xmp_set_player(ctx, XMP_PLAYER_DSP, 0);
    const double limit = request.sequence_seconds * rate;
    double frames_done = 0;
    while (frames_done < limit) {
        if (xmp_play_frame(ctx) != 0) {
            r.ended = true;
            break;
        }
        xmp_frame_info info;
        xmp_get_frame_info(ctx, &info);
        if (info.loop_count > 0) {
            r.ended = true;
            break;
        }
        // A tick's first frame: a row starts (pattern delays repeat the row,
        // which note_row folds into one).
        if (info.frame == 0) note_row(r, info.pos, info.row);
        const std::size_t count = static_cast<std::size_t>(info.buffer_size) / 4;
        keep_audio(r, static_cast<const std::int16_t*>(info.buffer), count, request);
        frames_done += static_cast<double>(count);
    }
    r.seconds = frames_done / rate;
    xmp_end_player(ctx);
    xmp_release_module(ctx);
    xmp_free_context(ctx);
    return r;
}

Rendition render_libopenmpt(const Bytes& module, const RenderRequest& request) {
    Rendition r;
    // No dither: it draws from a generator of its own, so the same module
    // would not give the same samples twice.
    const openmpt_module_initial_ctl ctls[] = {{"play.at_end", "stop"}, {"dither", "0"}, {nullptr, nullptr}};
    int error = 0;
    openmpt_module* mod = openmpt_module_create_from_memory2(module.data(), module.size(), nullptr, nullptr, nullptr,
                                                             nullptr, &error, nullptr, ctls);
    if (mod == nullptr) {
        r.error = "libopenmpt cannot load it (error " + std::to_string(error) + ")";
        return r;
    }
    r.loaded = true;
    openmpt_module_set_repeat_count(mod, 0);
    openmpt_module_set_render_param(mod, OPENMPT_MODULE_RENDER_INTERPOLATIONFILTER_LENGTH, 2);
    openmpt_module_set_render_param(mod, OPENMPT_MODULE_RENDER_STEREOSEPARATION_PERCENT, 100);
    // libopenmpt mixes a module 6 dB below libxmp and ours; raised to their
    // level, one silence floor means the same quiet for all three players.
    openmpt_module_set_render_param(mod, OPENMPT_MODULE_RENDER_MASTERGAIN_MILLIBEL, 602);
    // Short reads, so that no row slips by between two position queries.
    constexpr std::size_t chunk = 16;
    std::int16_t buffer[chunk * 2];
    const double limit = request.sequence_seconds * rate;
    double frames_done = 0;
    while (frames_done < limit) {
        // The position where this chunk starts; noted only when the chunk
        // has frames, so the position after the song's end is not a row.
        const int order = openmpt_module_get_current_order(mod);
        const int row = openmpt_module_get_current_row(mod);
        const std::size_t got = openmpt_module_read_interleaved_stereo(mod, rate, chunk, buffer);
        if (got == 0) {
            r.ended = true;
            break;
        }
        note_row(r, order, row);
        keep_audio(r, buffer, got, request);
        frames_done += static_cast<double>(got);
    }
    r.seconds = frames_done / rate;
    openmpt_module_destroy(mod);
    return r;
}

}  // namespace oracle
