/*
 * Stands in for the WebGL backend: draw calls and clears are recorded in one shared object, and
 * the other calls do nothing or return a fixed value. Tests must reset that object between cases.
 */
#include "fake_webgl.h"

FakeWebGl& fake_webgl() {
    static FakeWebGl fake;
    return fake;
}

std::vector<WebGlVertex> take_vertices() {
    std::vector<WebGlVertex> all;
    for (const RecordedDraw& d : fake_webgl().draws) all.insert(all.end(), d.vertices.begin(), d.vertices.end());
    fake_webgl().draws.clear();
    return all;
}

bool webgl_start(int, int) { return true; }
void webgl_draw_triangles(const WebGlDrawState& state, const WebGlVertex* vertices, int count) {
    // The vertices are copied, so the record does not depend on the caller's buffer.
    fake_webgl().draws.push_back({state, std::vector<WebGlVertex>(vertices, vertices + count)});
}
void webgl_clear(bool, bool, const float*) { ++fake_webgl().clears; }
void webgl_viewport(int, int, int, int) {}
// Not zero, so a bound texture can be told from none.
unsigned webgl_create_texture() { return 1; }
void webgl_delete_texture(unsigned) {}
void webgl_texture_image(unsigned, int, int, const std::uint8_t*, bool) {}
void webgl_texture_parameter(unsigned, unsigned, int) {}
void webgl_read_pixels(int, int, int, int, std::uint8_t*) {}
void webgl_finish() {}
