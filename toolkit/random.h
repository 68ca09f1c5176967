#pragma once
// The show's two random generators, in one object the show owns and hands
// to every scene that draws from them: the scenes' start-ups continue each
// other's sequences, so the order of the draws fixes the look. Both are
// stepped exactly.
#include <cstdint>

#include "toolkit/vec3.h"

class ShowRandom {
public:
    // --- random_unit: the show's own generator (state 93186752 at load) ---
    void seed_random(std::uint32_t s) { unit_state_ = s; }
    double random_unit();
    std::uint32_t random_state() const { return unit_state_; }
    // count draws of random_unit whose values nobody uses: the state ends
    // where count calls leave it.
    void skip_random_units(int count);

    // --- crt_rand: the classic C runtime formula, used where the show calls
    // the standard rand/srand, so the look does not depend on the C library.
    // state = state * 214013 + 2531011 (mod 2^32); result = (state >> 16) & 0x7FFF.
    void crt_srand(std::uint32_t seed) { crt_state_ = seed; }
    int crt_rand();
    std::uint32_t crt_rand_state() const { return crt_state_; }
    // count draws of crt_rand at once.
    void skip_crt_rands(int count);

private:
    std::uint32_t unit_state_ = 93186752u;
    std::uint32_t crt_state_ = 1u;  // the C runtime's state before any srand
};

constexpr int CRT_RAND_MAX = 32767;

// Two draws of random_unit: phi first, then theta (uniform theta, so the
// points crowd towards the poles).
Vec3 random_on_sphere(ShowRandom& random, float r);
