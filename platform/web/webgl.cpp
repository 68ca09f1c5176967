// The WebGL 2 side of the GL 1.1 layer: one shader program that draws the
// layer's triangles with their colour, fog, texture and antialiasing cover.
// The canvas is the page's element with id "canvas".
#include <emscripten.h>

#include "platform/web/gl_backend.h"

// clang-format off
EM_JS(int, webgl_js_start, (int width, int height), {
    const canvas = document.getElementById('canvas');
    canvas.width = width;
    canvas.height = height;
    const gl = canvas.getContext('webgl2', {alpha: false, antialias: false, depth: true, stencil: false,
                                            premultipliedAlpha: false, preserveDrawingBuffer: true});
    if (!gl) return 0;
    // EM_JS bodies arrive as one line: the version directive needs its own.
    const vs = '#version 300 es\n' + `
        in vec4 a_pos; in vec4 a_colour; in float a_fog; in vec2 a_uv; in vec4 a_cover;
        out vec4 v_colour; out float v_fog; out vec2 v_uv; out vec4 v_cover;
        void main() { gl_Position = a_pos; v_colour = a_colour; v_fog = a_fog; v_uv = a_uv; v_cover = a_cover; }`;
    const fs = '#version 300 es\n' + `
        precision highp float;
        in vec4 v_colour; in float v_fog; in vec2 v_uv; in vec4 v_cover;
        uniform int u_fog_mode; uniform float u_fog_start, u_fog_end, u_fog_density; uniform vec3 u_fog_colour;
        uniform bool u_textured; uniform sampler2D u_texture;
        out vec4 colour;
        void main() {
            vec4 c = v_colour;
            if (u_textured) c *= texture(u_texture, v_uv);
            float cover;
            if (v_cover.w < 0.0) {
                float r = v_cover.z, d = dot(v_cover.xy, v_cover.xy) / (r * r);
                float k = r > 1.0 ? (r - 1.0) * (r - 1.0) / (r * r) : 0.0;
                cover = d >= 1.0 ? 0.0 : d < k ? (1.0 - d) / (1.0 - k) : 1.0;
            }
            else cover = clamp(v_cover.z + 0.5 - abs(v_cover.x), 0.0, 1.0) *
                         clamp(v_cover.w + 0.5 - abs(v_cover.y), 0.0, 1.0);
            c.a = min(c.a * cover, 1.0);
            if (u_fog_mode != 0) {
                float f;
                if (u_fog_mode == 1) f = (u_fog_end - v_fog) / (u_fog_end - u_fog_start);
                else if (u_fog_mode == 2) f = exp(-u_fog_density * v_fog);
                else f = exp(-(u_fog_density * v_fog) * (u_fog_density * v_fog));
                c.rgb = mix(u_fog_colour, c.rgb, clamp(f, 0.0, 1.0));
            }
            colour = c;
        }`;
    function compile(type, source) {
        const s = gl.createShader(type);
        gl.shaderSource(s, source);
        gl.compileShader(s);
        if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) console.error(gl.getShaderInfoLog(s));
        return s;
    }
    const program = gl.createProgram();
    gl.attachShader(program, compile(gl.VERTEX_SHADER, vs));
    gl.attachShader(program, compile(gl.FRAGMENT_SHADER, fs));
    const names = ['a_pos', 'a_colour', 'a_fog', 'a_uv', 'a_cover'];
    names.forEach((n, i) => gl.bindAttribLocation(program, i, n));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) { console.error(gl.getProgramInfoLog(program)); return 0; }
    gl.useProgram(program);
    const buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
    const stride = 15 * 4;
    const sizes = [4, 4, 1, 2, 4];
    let offset = 0;
    sizes.forEach((size, i) => {
        gl.enableVertexAttribArray(i);
        gl.vertexAttribPointer(i, size, gl.FLOAT, false, stride, offset);
        offset += size * 4;
    });
    const u = {};
    ['u_fog_mode', 'u_fog_start', 'u_fog_end', 'u_fog_density', 'u_fog_colour', 'u_textured', 'u_texture']
        .forEach(n => u[n] = gl.getUniformLocation(program, n));
    gl.uniform1i(u.u_texture, 0);
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 1);
    Module.nolvGL = {gl: gl, u: u, textures: [null], state: {}};
    return 1;
});

EM_JS(void, webgl_js_draw, (int blend, int source, int destination, int depth_test, int depth_write,
                            int depth_function, int fog_mode, float fog_start, float fog_end, float fog_density,
                            float fog_r, float fog_g, float fog_b, int texture, const float* vertices, int count), {
    const g = Module.nolvGL, gl = g.gl, u = g.u, s = g.state;
    if (s.blend !== blend) { blend ? gl.enable(gl.BLEND) : gl.disable(gl.BLEND); s.blend = blend; }
    if (s.source !== source || s.destination !== destination) {
        gl.blendFunc(source, destination); s.source = source; s.destination = destination;
    }
    if (s.depth_test !== depth_test) { depth_test ? gl.enable(gl.DEPTH_TEST) : gl.disable(gl.DEPTH_TEST); s.depth_test = depth_test; }
    if (s.depth_write !== depth_write) { gl.depthMask(!!depth_write); s.depth_write = depth_write; }
    if (s.depth_function !== depth_function) { gl.depthFunc(depth_function); s.depth_function = depth_function; }
    if (s.fog_mode !== fog_mode) { gl.uniform1i(u.u_fog_mode, fog_mode); s.fog_mode = fog_mode; }
    if (fog_mode && (s.fog_start !== fog_start || s.fog_end !== fog_end || s.fog_density !== fog_density)) {
        gl.uniform1f(u.u_fog_start, fog_start); gl.uniform1f(u.u_fog_end, fog_end);
        gl.uniform1f(u.u_fog_density, fog_density);
        s.fog_start = fog_start; s.fog_end = fog_end; s.fog_density = fog_density;
    }
    if (fog_mode && (s.fog_r !== fog_r || s.fog_g !== fog_g || s.fog_b !== fog_b)) {
        gl.uniform3f(u.u_fog_colour, fog_r, fog_g, fog_b); s.fog_r = fog_r; s.fog_g = fog_g; s.fog_b = fog_b;
    }
    if (s.texture !== texture) {
        gl.uniform1i(u.u_textured, texture ? 1 : 0);
        if (texture) gl.bindTexture(gl.TEXTURE_2D, g.textures[texture]);
        s.texture = texture;
    }
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + count * 15), gl.STREAM_DRAW);
    gl.drawArrays(gl.TRIANGLES, 0, count);
});

EM_JS(void, webgl_js_clear, (int colour, int depth, float r, float g, float b, float a), {
    const gl = Module.nolvGL.gl, s = Module.nolvGL.state;
    let mask = 0;
    if (colour) { gl.clearColor(r, g, b, a); mask |= gl.COLOR_BUFFER_BIT; }
    if (depth) {
        if (s.depth_write !== 1) { gl.depthMask(true); s.depth_write = 1; }
        mask |= gl.DEPTH_BUFFER_BIT;
    }
    gl.clear(mask);
});

EM_JS(void, webgl_js_viewport, (int x, int y, int width, int height), {
    Module.nolvGL.gl.viewport(x, y, width, height);
});

EM_JS(int, webgl_js_create_texture, (), {
    const g = Module.nolvGL;
    g.textures.push(g.gl.createTexture());
    return g.textures.length - 1;
});

EM_JS(void, webgl_js_delete_texture, (int texture), {
    const g = Module.nolvGL;
    if (g.textures[texture]) g.gl.deleteTexture(g.textures[texture]);
    g.textures[texture] = null;
    g.state.texture = -1;
});

EM_JS(void, webgl_js_texture_image, (int texture, int width, int height, const unsigned char* rgba, int mipmaps), {
    const g = Module.nolvGL, gl = g.gl;
    gl.bindTexture(gl.TEXTURE_2D, g.textures[texture]);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE,
                  HEAPU8.subarray(rgba, rgba + width * height * 4));
    if (mipmaps) gl.generateMipmap(gl.TEXTURE_2D);
    g.state.texture = -1;
});

EM_JS(void, webgl_js_texture_parameter, (int texture, int name, int value), {
    const g = Module.nolvGL, gl = g.gl;
    gl.bindTexture(gl.TEXTURE_2D, g.textures[texture]);
    gl.texParameteri(gl.TEXTURE_2D, name, value === 0x2900 ? gl.CLAMP_TO_EDGE : value);
    g.state.texture = -1;
});

EM_JS(void, webgl_js_read_pixels, (int x, int y, int width, int height, unsigned char* rgba), {
    const gl = Module.nolvGL.gl;
    gl.readPixels(x, y, width, height, gl.RGBA, gl.UNSIGNED_BYTE, HEAPU8.subarray(rgba, rgba + width * height * 4));
});

EM_JS(void, webgl_js_finish, (), { Module.nolvGL.gl.finish(); });
// clang-format on

bool webgl_start(int width, int height) { return webgl_js_start(width, height) != 0; }

void webgl_draw_triangles(const WebGlDrawState& s, const WebGlVertex* vertices, int count) {
    static_assert(sizeof(WebGlVertex) == 15 * sizeof(float), "the shader reads 15 floats a vertex");
    webgl_js_draw(s.blend, int(s.blend_source), int(s.blend_destination), s.depth_test, s.depth_write,
                  int(s.depth_function), s.fog_mode, s.fog_start, s.fog_end, s.fog_density, s.fog_colour[0],
                  s.fog_colour[1], s.fog_colour[2], int(s.texture), &vertices[0].pos[0], count);
}

void webgl_clear(bool colour, bool depth, const float c[4]) { webgl_js_clear(colour, depth, c[0], c[1], c[2], c[3]); }
void webgl_viewport(int x, int y, int width, int height) { webgl_js_viewport(x, y, width, height); }
unsigned webgl_create_texture() { return unsigned(webgl_js_create_texture()); }
void webgl_delete_texture(unsigned texture) { webgl_js_delete_texture(int(texture)); }
void webgl_texture_image(unsigned texture, int width, int height, const std::uint8_t* rgba, bool mipmaps) {
    webgl_js_texture_image(int(texture), width, height, rgba, mipmaps);
}
void webgl_texture_parameter(unsigned texture, unsigned name, int value) {
    webgl_js_texture_parameter(int(texture), int(name), value);
}
void webgl_read_pixels(int x, int y, int width, int height, std::uint8_t* rgba) {
    webgl_js_read_pixels(x, y, width, height, rgba);
}
void webgl_finish() { webgl_js_finish(); }
