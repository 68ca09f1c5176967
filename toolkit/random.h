#pragma once
// The show's two random generators. Both are program-wide, like the C
// runtime's rand, and both are stepped exactly: the pictures depend on it.
#include <cstdint>

// --- random_unit: the show's own generator (state 93186752 at load) ---
void seed_random(std::uint32_t s);
double random_unit();
std::uint32_t random_state();  // for tests and determinism checks
// count draws of random_unit whose values nobody uses: the state ends where
// count calls leave it.
void skip_random_units(int count);

// --- crt_rand: the classic C runtime formula, used where the show calls
// the standard rand/srand, so the look does not depend on the C library.
// state = state * 214013 + 2531011 (mod 2^32); result = (state >> 16) & 0x7FFF.
constexpr int CRT_RAND_MAX = 32767;
void crt_srand(std::uint32_t seed);
int crt_rand();
std::uint32_t crt_rand_state();  // for tests and determinism checks
