#include "toolkit/random.h"

namespace {
// Quotient-and-remainder split of 4294967291 by 1588635695. The product
// and the difference deliberately wrap modulo 2^32 (no correction).
std::uint32_t next_unit_state(std::uint32_t state) {
    const std::uint32_t q = state / 2u;
    const std::uint32_t r = state % 2u;
    return 1588635695u * r - 1117695901u * q;
}
}  // namespace

double ShowRandom::random_unit() {
    unit_state_ = next_unit_state(unit_state_);
    return double(unit_state_) / 4294967291.0;
}

void ShowRandom::skip_random_units(int count) {
    std::uint32_t state = unit_state_;  // kept in a register, no value made
    for (int i = 0; i < count; ++i) state = next_unit_state(state);
    unit_state_ = state;
}

int ShowRandom::crt_rand() {
    crt_state_ = crt_state_ * 214013u + 2531011u;
    return static_cast<int>((crt_state_ >> 16) & 0x7FFFu);
}

// count steps of the linear congruence s' = 214013 s + 2531011 (mod 2^32)
// are again one such step, whose factor and increment come from repeated
// squaring.
void ShowRandom::skip_crt_rands(int count) {
    std::uint32_t factor = 1, increment = 0;                         // the steps taken so far
    std::uint32_t step_factor = 214013u, step_increment = 2531011u;  // 2^k steps
    for (unsigned n = unsigned(count); n != 0; n >>= 1) {
        if (n & 1u) {
            factor *= step_factor;
            increment = increment * step_factor + step_increment;
        }
        step_increment = step_increment * step_factor + step_increment;
        step_factor *= step_factor;
    }
    crt_state_ = crt_state_ * factor + increment;
}

Vec3 random_on_sphere(ShowRandom& random, float r) {
    const float phi = static_cast<float>(random.random_unit() * 6.283184f);
    const float theta = static_cast<float>(random.random_unit() * 3.141592f);
    return spherical_point(r, theta, phi);
}
