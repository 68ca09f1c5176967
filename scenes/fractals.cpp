#include "scenes/fractals.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdint>

#include "toolkit/pixel_size.h"
#include "toolkit/ramps.h"
#include "toolkit/random.h"

namespace {
constexpr double SQRT3 = 1.7320508075688772;

void seed_from_progress(ShowRandom& random, float q) {
    random.crt_srand(static_cast<std::uint32_t>(static_cast<int>(16100.0 * q)));
}

// --- three similarity maps ------------------------------------------------
struct SimilarityMaps {
    float k, m, t, scale;
    explicit SimilarityMaps(float q)
        : k(static_cast<float>(0.4 * q + 1.85)),
          m(static_cast<float>(SQRT3 * (0.335 * q + 0.8))),
          t(static_cast<float>((0.4 * q + 1.8) * 0.333333)),
          scale(static_cast<float>(3.0 * std::sin(double(1.570796f) * sine_hump(q, 0, 2, 1)) + 2.0)) {}
};

// --- polar maps -----------------------------------------------------------
// Four maps built from an angle about each map's own centre and the
// distance from the origin. The point is (u, w); v is the offset of the
// second and third centres.
struct PolarMaps {
    float d, h, v;
    explicit PolarMaps(float q)
        : d(static_cast<float>(2.3 - 0.4 * q)),
          h(static_cast<float>(0.4 * (std::cos(20.0 * q) * (1.0 - q) + q + 1.0))),
          v(static_cast<float>(1.5 * SQRT3 * q)) {}

    void apply(int k, double& u, double& w) const {
        const double r = std::sqrt(u * u + w * w);
        double theta;
        switch (k) {
        case 0:
            theta = std::atan2(w, u - 1.0);
            u = -r * std::cos(theta) / d;
            w = 1.0 - r * std::sin(theta) / d;
            break;
        case 1:
            theta = std::atan2(w - v, u + h);
            u = v - r * std::sin(theta) / d;
            w = -r * std::cos(theta) / d - h;
            break;
        case 2:
            theta = std::atan2(w + v, u + h);
            u = -r * std::sin(theta) / d - v;
            w = -r * std::cos(theta) / d - h;
            break;
        default:
            theta = std::atan2(w, u);
            u = -r * std::sin(theta) / d;
            w = -r * std::cos(theta) / d;
            break;
        }
    }
};

// The walks' points, all of one colour, gathered for GL.
struct FractalPoints {
    PointBatch& dots;
    float alpha;
};
void add_point(void* points, double x, double y) {
    auto* to = static_cast<FractalPoints*>(points);
    to->dots.add(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 0, to->alpha);
}

// One walk's points of the given size, black at the given strength.
void draw_walk(ShowRandom& random, PointBatch& dots, float q, float size, float alpha,
               void (*points)(ShowRandom&, float, FractalSink)) {
    dots.begin(size);
    FractalPoints to{dots, alpha};
    points(random, q, FractalSink{add_point, &to});
    dots.end();
}
}  // namespace

MobiusMaps::MobiusMaps(float q) {
    const float a = static_cast<float>(double(4.398229f) * q);
    cr = static_cast<float>(SQRT3 - 1.1 - 0.15 * std::cos(double(a)));
    ci = static_cast<float>(SQRT3 + 1.1 - 0.15 * std::sin(double(a)));
    s = static_cast<float>(std::sqrt(1.5));
    rho_re = static_cast<float>(std::cos(double(2.0943947f)));
    rho_im = static_cast<float>(std::sin(double(2.0943947f)));
}

// The plain complex quotient. A vanishing denominator (or one so small that
// the quotient overflows) would give an infinite point and end the walk
// there for good; keeping the current point, which lies on the attractor
// already, lets the iteration go on with finite points only.
void MobiusMaps::apply(int k, double& x, double& y) const {
    double zr = x, zi = y;
    if (k >= 1) {
        const double rr = rho_re * zr - rho_im * zi;
        const double ri = rho_re * zi + rho_im * zr;
        zr = rr;
        zi = ri;
    }
    if (k == 2) {
        const double sr = zr * zr - zi * zi;
        const double si = 2.0 * zr * zi;
        zr = sr;
        zi = si;
    }
    const double nr = s * (cr * zr + 1.0);
    const double ni = s * (cr * zi);
    const double dr = ci - zr;
    const double di = -zi;
    const double dd = dr * dr + di * di;
    if (dd == 0.0) return;
    const double qr = (nr * dr + ni * di) / dd;
    const double qi = (ni * dr - nr * di) / dd;
    if (!std::isfinite(qr) || !std::isfinite(qi)) return;
    x = qr;
    y = qi;
}

int fractal_case(float p) {
    const float q1 = linear_ramp(p, 0, 0.25f);
    const float q2 = linear_ramp(p, 0.25f, 0.5f);
    const float q3 = linear_ramp(p, 0.5f, 0.75f);
    const float q4 = linear_ramp(p, 0.75f, 1);
    if (0.001 < q1 && q1 < 0.999) return 1;
    if (0.001 < q2 && q2 < 0.999) return 2;
    if (0.001 < q3 && q3 < 0.999) return 3;
    if (0.001 < q4 && q4 < 1) return 4;
    return 0;
}

void similarity_fractal_points(ShowRandom& random, float q, FractalSink sink) {
    const SimilarityMaps maps(q);
    const double k = maps.k, m = maps.m, scale = maps.scale;
    double x = 0.0, y = 0.0;
    for (int i = 0; i < FRACTAL_ITERATIONS; ++i) {
        const double r = random.random_unit();
        double nx, ny;
        if (r < 0.333333) {
            nx = (x + y / m) / k;
            ny = (x / m - y) / k;
        } else if (r < maps.t) {
            nx = (x - y / m) / k + 0.5;
            ny = 1.0 / (2.0 * m) + (-x / m - y) / k;
        } else {
            nx = (x + y / m) / k + 1.0;
            ny = -(x / m - y) / k;
        }
        x = nx;
        y = ny;
        sink.emit(sink.context, scale * x - 3.5, scale * y - 1.0);
    }
}

void mobius_fractal_points(ShowRandom& random, float q, FractalSink sink) {
    const MobiusMaps maps(q);
    seed_from_progress(random, q);
    const double scale = 3.0 * q + 8.0;
    double x = 0.0, y = 0.0;
    for (int i = 0; i < FRACTAL_ITERATIONS; ++i) {
        maps.apply(random.crt_rand() % 3, x, y);
        sink.emit(sink.context, scale * x - 4.0, scale * y);
    }
}

void inverse_julia_points(ShowRandom& random, float q, FractalSink sink) {
    const float cr = static_cast<float>(0.1 * std::cos(16.0 * q) - 0.75);
    const float ci = static_cast<float>(0.14 * std::sin(14.0 * q) + 0.23);
    const float threshold = static_cast<float>(0.1 * std::cos(14.0 * q) + 0.87);
    const float scale = static_cast<float>(3.5 - q);
    float x = 0.0f, y = 0.0f;  // this walk is held in single precision
    for (int i = 0; i < FRACTAL_ITERATIONS; ++i) {
        const float dx = x - cr;
        const float dy = y - ci;
        const float r = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
        const float h = static_cast<float>(std::atan2(double(dy), double(dx)) / 2.0);
        const double sign = (random.crt_rand() % 10000) * 0.0001 > threshold ? 1.0 : -1.0;
        const double root = std::sqrt(double(r));
        x = static_cast<float>(sign * root * std::cos(double(h)));
        y = static_cast<float>(sign * root * std::sin(double(h)));
        sink.emit(sink.context, static_cast<float>(double(scale) * x), static_cast<float>(double(scale) * y));
    }
}

void polar_fractal_points(ShowRandom& random, float q, FractalSink sink) {
    const PolarMaps maps(q);
    seed_from_progress(random, q);
    double u = 0.0, v = 0.0;
    for (int i = 0; i < FRACTAL_ITERATIONS; ++i) {
        maps.apply(random.crt_rand() % 4, u, v);
        sink.emit(sink.context, u + 0.5, v + 0.5);
    }
}

// The iterated-map fractals are 2-pixel points at three times a sine hump
// over their quarter (full strength through most of it); the inverse Julia
// set is 3-pixel points at a plain sine hump.
void draw_similarity_fractal(ShowRandom& random, PointBatch& dots, float q) {
    draw_walk(random, dots, q, 2, sine_hump(q, 0, 1, 3), similarity_fractal_points);
}

void draw_mobius_fractal(ShowRandom& random, PointBatch& dots, float q) {
    draw_walk(random, dots, q, 2, sine_hump(q, 0, 1, 3), mobius_fractal_points);
}

void draw_inverse_julia(ShowRandom& random, PointBatch& dots, float q) {
    draw_walk(random, dots, q, 3, sine_hump(q, 0, 1, 1), inverse_julia_points);
}

void draw_polar_fractal(ShowRandom& random, PointBatch& dots, float q) {
    draw_walk(random, dots, q, 2, sine_hump(q, 0, 1, 3), polar_fractal_points);
}

// Every iteration of the four walks takes exactly one random number, so
// the generators end a frame where the drawers leave them.
void ChaosFractals::advance(float p) {
    switch (fractal_case(p)) {
    case 1: random_.skip_random_units(FRACTAL_ITERATIONS); break;
    case 2:
        seed_from_progress(random_, linear_ramp(p, 0.25f, 0.5f));
        random_.skip_crt_rands(FRACTAL_ITERATIONS);
        break;
    case 3: random_.skip_crt_rands(FRACTAL_ITERATIONS); break;
    case 4:
        seed_from_progress(random_, linear_ramp(p, 0.75f, 1));
        random_.skip_crt_rands(FRACTAL_ITERATIONS);
        break;
    default: break;
    }
}

void ChaosFractals::render(float p) {
    glLoadIdentity();
    glTranslatef(0, 0, -8);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glRotatef(static_cast<float>(30.0 * p), 1, 1, 0.3f);
    const double spin = 160.0 * p;
    switch (fractal_case(p)) {
    case 1:
        glRotatef(static_cast<float>(spin), 0, 0, 1);
        draw_similarity_fractal(random_, dots_, linear_ramp(p, 0, 0.25f));
        break;
    case 2:
        glRotatef(static_cast<float>(spin - 40.0), 0, 0, 1);
        draw_mobius_fractal(random_, dots_, linear_ramp(p, 0.25f, 0.5f));
        break;
    case 3:
        glRotatef(static_cast<float>(spin + 60.0), 0, 0, 1);
        draw_inverse_julia(random_, dots_, linear_ramp(p, 0.5f, 0.75f));
        break;
    case 4:
        glRotatef(static_cast<float>(spin + 60.0), 0, 0, 1);
        draw_polar_fractal(random_, dots_, linear_ramp(p, 0.75f, 1));
        break;
    default: break;
    }
}
