#pragma once
// The song file the build made, read once per test binary.
#include <cstdint>
#include <vector>

const std::vector<std::uint8_t>& built_song_bytes();
