#pragma once
// A small seeded generator for the instrument synthesis (xorshift32). Every
// instrument takes its own seed, so one sound can change without moving the
// noise of any other.
#include <cstdint>

namespace composer {

class SynthRng {
public:
    explicit SynthRng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double unit() { return next() / 4294967296.0; }  // [0, 1)
    double bipolar() { return unit() * 2.0 - 1.0; }  // [-1, 1)

private:
    std::uint32_t state_;
};

}  // namespace composer
