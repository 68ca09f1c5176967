#include "tools/oracle/comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace oracle {

namespace {

std::string position_text(const RowStart& r) {
    char text[32];
    std::snprintf(text, sizeof text, "%02X:%02X", r.order, r.row);
    return text;
}

}  // namespace

// Pearson correlation of one side (0 left, 1 right) over frames [from, to).
// Two silent stretches correlate fully; silence against sound does not.
double side_correlation(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b, int side,
                        std::size_t from, std::size_t to) {
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    const double n = static_cast<double>(to - from);
    for (std::size_t i = from; i < to; ++i) {
        const double x = a[i * 2 + side], y = b[i * 2 + side];
        sa += x;
        sb += y;
        saa += x * x;
        sbb += y * y;
        sab += x * y;
    }
    const double va = saa - sa * sa / n, vb = sbb - sb * sb / n;
    const double quiet = n * 4.0;  // below about 2 LSB of RMS: silence
    if (va < quiet && vb < quiet) return 1;
    if (va < quiet || vb < quiet) return 0;
    return (sab - sa * sb / n) / std::sqrt(va * vb);
}

PathDifference compare_paths(const Rendition& a, const Rendition& b) {
    PathDifference d;
    const std::size_t common = std::min(a.rows.size(), b.rows.size());
    std::size_t i = 0;
    while (i < common && a.rows[i] == b.rows[i]) ++i;
    d.first_difference = i;
    if (i == common && a.rows.size() == b.rows.size()) {
        d.text = "same (" + std::to_string(a.rows.size()) + " rows)";
        return d;
    }
    d.same = false;
    auto around = [&](const Rendition& r) {
        std::string t;
        const std::size_t from = i >= 2 ? i - 2 : 0;
        for (std::size_t k = from; k < std::min(r.rows.size(), i + 4); ++k)
            t += (k == i ? "[" : "") + position_text(r.rows[k]) + (k == i ? "] " : " ");
        return t.empty() ? std::string("(end)") : t;
    };
    d.text = "differ at row start " + std::to_string(i) + " (of " + std::to_string(a.rows.size()) + " / " +
             std::to_string(b.rows.size()) + "): " + around(a) + "| " + around(b);
    return d;
}

SoundComparison compare_sound(const Rendition& a, const Rendition& b, double threshold) {
    SoundComparison s;
    const std::size_t frames = std::min(a.pcm.size(), b.pcm.size()) / 2;
    if (frames == 0) return s;
    s.left = side_correlation(a.pcm, b.pcm, 0, 0, frames);
    s.right = side_correlation(a.pcm, b.pcm, 1, 0, frames);
    const std::size_t window = rate / 10;
    for (std::size_t from = 0; from + window <= frames; from += window) {
        const double w = std::min(side_correlation(a.pcm, b.pcm, 0, from, from + window),
                                  side_correlation(a.pcm, b.pcm, 1, from, from + window));
        if (w < threshold) {
            s.first_divergence = static_cast<double>(from) / rate;
            break;
        }
    }
    return s;
}

}  // namespace oracle
