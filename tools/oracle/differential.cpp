#include "tools/oracle/differential.h"

#include "tools/oracle/comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace oracle {

namespace {

double correlation(const Rendition& a, const Rendition& b, std::size_t from, std::size_t to) {
    return std::min(side_correlation(a.pcm, b.pcm, 0, from, to), side_correlation(a.pcm, b.pcm, 1, from, to));
}

std::string position(const RowStart& r) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X:%02X", r.order, r.row);
    return text;
}

// The walks agree over their common part; beyond it only the end of one
// of them, or one row cut at the limit, may differ.
bool same_walk(const Rendition& a, const Rendition& b, std::string& why) {
    const std::size_t common = std::min(a.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a.rows[i] == b.rows[i]) continue;
        why = "walk parts at row start " + std::to_string(i) + ": " + position(a.rows[i]) + " / " + position(b.rows[i]);
        return false;
    }
    const std::size_t longer = std::max(a.rows.size(), b.rows.size());
    if (longer - common <= 1 || a.ended || b.ended) return true;
    why = "walk lengths " + std::to_string(a.rows.size()) + " / " + std::to_string(b.rows.size());
    return false;
}

// The first frames and rows of a rendition; cut short, it counts as ended
// there, so that a longer walk beside it is no disagreement.
Rendition shared_part(const Rendition& r, std::size_t frames, std::size_t rows) {
    Rendition part = r;
    if (part.pcm.size() > frames * 2) {
        part.pcm.resize(frames * 2);
        part.ended = true;
    }
    if (part.rows.size() > rows) {
        part.rows.resize(rows);
        part.ended = true;
    }
    return part;
}

}  // namespace

Agreement agreement(const Rendition& a, const Rendition& b, const DifferentialRequest& request) {
    Agreement g;
    if (!same_walk(a, b, g.why)) {
        g.same = false;
        g.worst = 0;
        return g;
    }
    const std::size_t frames = std::min(a.pcm.size(), b.pcm.size()) / 2;
    if (frames == 0) return g;
    g.worst = correlation(a, b, 0, frames);
    const std::size_t window = static_cast<std::size_t>(std::llround(request.window * rate));
    for (std::size_t from = 0; window > 0 && from + window <= frames; from += window) {
        const double c = correlation(a, b, from, from + window);
        if (c < request.threshold && g.first_window < 0) g.first_window = static_cast<double>(from) / rate;
        g.worst = std::min(g.worst, c);
    }
    g.same = g.worst >= request.threshold;
    if (!g.same) {
        char text[96];
        std::snprintf(text, sizeof text, "sound %.4f, first window below at %.2f s", g.worst, g.first_window);
        g.why = text;
    }
    return g;
}

Verdict judge(const Bytes& module, const DifferentialRequest& request) {
    Verdict v;
    RenderRequest r;
    r.audio_seconds = request.seconds;
    r.sequence_seconds = request.seconds;
    r.profile = request.profile;
    // libxmp draws its random waveforms from the C library's generator:
    // seeded the same for every module, a module always sounds the same.
    std::srand(1);
    const Rendition xmp = render_libxmp(module, r);
    const Rendition mpt = render_libopenmpt(module, r);
    const Rendition ours = render_ours(module, r);
    v.loaded = xmp.loaded && mpt.loaded && ours.loaded;
    if (!v.loaded) return v;
    v.peers = agreement(xmp, mpt, request);
    if (!v.peers.same) return v;
    // The peers' verdict covers only what both of them played: where one
    // ended the song early, ours is held to the other alone no further.
    const std::size_t frames = std::min(xmp.pcm.size(), mpt.pcm.size()) / 2;
    const std::size_t rows = std::min(xmp.rows.size(), mpt.rows.size());
    const Agreement with_xmp = agreement(ours, shared_part(xmp, frames, rows), request);
    const Agreement with_mpt = agreement(ours, shared_part(mpt, frames, rows), request);
    v.ours = with_xmp.worst <= with_mpt.worst ? with_xmp : with_mpt;
    v.ours.same = with_xmp.same && with_mpt.same;
    // An end of ours is no excuse: ending the song where both peers play on
    // is a walk of its own.
    if (v.ours.same && ours.ended && ours.rows.size() + 1 < rows) {
        v.ours.same = false;
        v.ours.worst = 0;
        v.ours.why =
            "ours ends after " + std::to_string(ours.rows.size()) + " rows, the peers play " + std::to_string(rows);
    }
    return v;
}

}  // namespace oracle

namespace oracle {

namespace {

double rms(const Rendition& r, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(r.pcm[2 * i]) * r.pcm[2 * i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0;
}

}  // namespace

std::string window_table(const Bytes& module, const DifferentialRequest& request) {
    RenderRequest r;
    r.audio_seconds = r.sequence_seconds = request.seconds;
    r.profile = request.profile;
    std::srand(1);
    const Rendition xmp = render_libxmp(module, r), mpt = render_libopenmpt(module, r), ours = render_ours(module, r);
    std::string out = "  from s   xmp~mpt  ours~xmp  ours~mpt   rms ours   xmp    mpt\n";
    const std::size_t frames = std::min({xmp.pcm.size(), mpt.pcm.size(), ours.pcm.size()}) / 2;
    const std::size_t window = static_cast<std::size_t>(std::llround(request.window * rate));
    for (std::size_t from = 0; window > 0 && from + window <= frames; from += window) {
        char line[128];
        std::snprintf(line, sizeof line, "  %6.2f  %8.4f  %8.4f  %8.4f  %9.0f %6.0f %6.0f\n",
                      static_cast<double>(from) / rate, correlation(xmp, mpt, from, from + window),
                      correlation(ours, xmp, from, from + window), correlation(ours, mpt, from, from + window),
                      rms(ours, from, from + window), rms(xmp, from, from + window), rms(mpt, from, from + window));
        out += line;
    }
    return out;
}

}  // namespace oracle
