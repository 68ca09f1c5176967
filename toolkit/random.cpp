#include "toolkit/random.h"

#include "toolkit/vec3.h"

namespace {
std::uint32_t unit_state = 93186752u;
std::uint32_t crt_state = 1u;  // the C runtime's state before any srand
}  // namespace

void seed_random(std::uint32_t s) { unit_state = s; }

std::uint32_t random_state() { return unit_state; }

namespace {
// Quotient-and-remainder split of 4294967291 by 1588635695. The product
// and the difference deliberately wrap modulo 2^32 (no correction).
std::uint32_t next_unit_state(std::uint32_t state) {
    const std::uint32_t q = state / 2u;
    const std::uint32_t r = state % 2u;
    return 1588635695u * r - 1117695901u * q;
}
}  // namespace

double random_unit() {
    unit_state = next_unit_state(unit_state);
    return double(unit_state) / 4294967291.0;
}

void skip_random_units(int count) {
    std::uint32_t state = unit_state;  // kept in a register, no value made
    for (int i = 0; i < count; ++i) state = next_unit_state(state);
    unit_state = state;
}

void crt_srand(std::uint32_t seed) { crt_state = seed; }

std::uint32_t crt_rand_state() { return crt_state; }

int crt_rand() {
    crt_state = crt_state * 214013u + 2531011u;
    return static_cast<int>((crt_state >> 16) & 0x7FFFu);
}

Vec3 random_on_sphere(float r) {
    const float phi = static_cast<float>(random_unit() * 6.283184f);
    const float theta = static_cast<float>(random_unit() * 3.141592f);
    return spherical_point(r, theta, phi);
}
