#include "platform/glyph_tables.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
constexpr char MAGIC[8] = {'N', 'O', 'L', 'V', 'G', 'L', 'Y', '1'};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Little-endian fixed-size values, as both ends of the file run.
class Writer {
public:
    explicit Writer(std::FILE* f) : f_(f) {}
    template <class T>
    void put(T value) {
        ok_ = ok_ && std::fwrite(&value, sizeof value, 1, f_) == 1;
    }
    void bytes(const std::vector<std::uint8_t>& b) {
        put<std::uint32_t>(std::uint32_t(b.size()));
        ok_ = ok_ && (b.empty() || std::fwrite(b.data(), 1, b.size(), f_) == b.size());
    }
    void point(GlyphPoint p) { put(p.x), put(p.y); }
    bool ok() const { return ok_; }

private:
    std::FILE* f_;
    bool ok_ = true;
};

class Reader {
public:
    explicit Reader(std::FILE* f) : f_(f) {}
    template <class T>
    T get() {
        T value{};
        ok_ = ok_ && std::fread(&value, sizeof value, 1, f_) == 1;
        return value;
    }
    std::vector<std::uint8_t> bytes() {
        const auto n = get<std::uint32_t>();
        std::vector<std::uint8_t> b;
        if (!ok_ || n > (1u << 24)) return ok_ = false, b;
        b.resize(n);
        ok_ = n == 0 || std::fread(b.data(), 1, n, f_) == n;
        return b;
    }
    GlyphPoint point() {
        GlyphPoint p;
        p.x = get<double>(), p.y = get<double>();
        return p;
    }
    // A count that cannot be right for this file ends the read.
    std::uint32_t count(std::uint32_t limit) {
        const auto n = get<std::uint32_t>();
        if (n > limit) ok_ = false;
        return ok_ ? n : 0;
    }
    bool ok() const { return ok_; }

private:
    std::FILE* f_;
    bool ok_ = true;
};

void write_shape(Writer& w, const GlyphShape& shape) {
    w.put(shape.advance);
    w.put<std::uint32_t>(std::uint32_t(shape.contours.size()));
    for (const OutlineContour& contour : shape.contours) {
        w.point(contour.start);
        w.put<std::uint32_t>(std::uint32_t(contour.segments.size()));
        for (const OutlineSegment& s : contour.segments) {
            w.put<std::uint8_t>(std::uint8_t(s.kind));
            w.point(s.control[0]), w.point(s.control[1]), w.point(s.end);
        }
    }
}

GlyphShape read_shape(Reader& r) {
    GlyphShape shape;
    shape.advance = r.get<double>();
    const std::uint32_t contours = r.count(1u << 16);
    for (std::uint32_t c = 0; c < contours && r.ok(); ++c) {
        OutlineContour contour;
        contour.start = r.point();
        const std::uint32_t segments = r.count(1u << 20);
        for (std::uint32_t s = 0; s < segments && r.ok(); ++s) {
            OutlineSegment segment;
            segment.kind = OutlineSegment::Kind(r.get<std::uint8_t>());
            segment.control[0] = r.point(), segment.control[1] = r.point(), segment.end = r.point();
            contour.segments.push_back(segment);
        }
        shape.contours.push_back(contour);
    }
    return shape;
}
}  // namespace

std::uint64_t tessellation_key(const std::vector<std::vector<GlyphPoint>>& contours) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    auto mix = [&hash](const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    };
    for (const auto& contour : contours) {
        const auto n = std::uint32_t(contour.size());
        mix(&n, sizeof n);
        for (GlyphPoint p : contour) mix(&p.x, sizeof p.x), mix(&p.y, sizeof p.y);
    }
    return hash;
}

bool write_glyph_tables(const GlyphTables& t, const std::string& path, std::string* error) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) return *error = "cannot write " + path, false;
    Writer w(file.get());
    for (char c : MAGIC) w.put(c);
    w.put<std::uint32_t>(std::uint32_t(t.bitmaps.size()));
    for (const auto& [height, glyphs] : t.bitmaps) {
        w.put<std::int32_t>(height);
        w.put<std::uint32_t>(std::uint32_t(glyphs.size()));
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const GlyphBitmap& g = glyphs[i];
            w.put<std::uint8_t>(t.bitmap_present.at(height)[i] ? 1 : 0);
            w.put<std::int32_t>(g.width), w.put<std::int32_t>(g.rows), w.put<std::int32_t>(g.left);
            w.put<std::int32_t>(g.top), w.put<float>(g.advance);
            w.bytes(g.bits);
        }
    }
    w.put<std::uint32_t>(std::uint32_t(t.outlines.size()));
    for (std::size_t i = 0; i < t.outlines.size(); ++i) {
        w.put<std::uint8_t>(t.outline_present[i] ? 1 : 0);
        write_shape(w, t.outlines[i]);
    }
    w.put<std::uint32_t>(std::uint32_t(t.tessellations.size()));
    for (const auto& [key, events] : t.tessellations) {
        w.put(key);
        w.put<std::uint32_t>(std::uint32_t(events.size()));
        for (const TessellationEvent& e : events) {
            w.put<std::uint8_t>(e.kind), w.put(e.value);
            if (e.kind == TessellationEvent::COMBINED_VERTEX) w.put(e.point[0]), w.put(e.point[1]), w.put(e.point[2]);
        }
    }
    if (!w.ok() || std::fflush(file.get()) != 0) return *error = "cannot write " + path, false;
    return true;
}

bool read_glyph_tables(const std::string& path, GlyphTables* t, std::string* error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return *error = "cannot open " + path, false;
    Reader r(file.get());
    char magic[8];
    for (char& c : magic) c = r.get<char>();
    if (!r.ok() || std::memcmp(magic, MAGIC, sizeof magic) != 0) return *error = path + " is no glyph table", false;
    *t = GlyphTables();
    const std::uint32_t sizes = r.count(16);
    for (std::uint32_t s = 0; s < sizes && r.ok(); ++s) {
        const auto height = r.get<std::int32_t>();
        const std::uint32_t count = r.count(256);
        auto& glyphs = t->bitmaps[height];
        auto& present = t->bitmap_present[height];
        for (std::uint32_t i = 0; i < count && r.ok(); ++i) {
            present.push_back(r.get<std::uint8_t>() != 0);
            GlyphBitmap g;
            g.width = r.get<std::int32_t>(), g.rows = r.get<std::int32_t>(), g.left = r.get<std::int32_t>();
            g.top = r.get<std::int32_t>(), g.advance = r.get<float>();
            g.bits = r.bytes();
            glyphs.push_back(g);
        }
    }
    const std::uint32_t outlines = r.count(256);
    for (std::uint32_t i = 0; i < outlines && r.ok(); ++i) {
        t->outline_present.push_back(r.get<std::uint8_t>() != 0);
        t->outlines.push_back(read_shape(r));
    }
    const std::uint32_t polygons = r.count(1u << 16);
    for (std::uint32_t p = 0; p < polygons && r.ok(); ++p) {
        const auto key = r.get<std::uint64_t>();
        const std::uint32_t count = r.count(1u << 24);
        auto& events = t->tessellations[key];
        for (std::uint32_t i = 0; i < count && r.ok(); ++i) {
            TessellationEvent e;
            e.kind = TessellationEvent::Kind(r.get<std::uint8_t>());
            e.value = r.get<std::int32_t>();
            if (e.kind == TessellationEvent::COMBINED_VERTEX)
                e.point[0] = r.get<double>(), e.point[1] = r.get<double>(), e.point[2] = r.get<double>();
            events.push_back(e);
        }
    }
    if (!r.ok()) return *error = path + " is cut short or damaged", false;
    return true;
}
