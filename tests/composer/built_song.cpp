#include "composer/built_song.h"

#include <fstream>
#include <iterator>

const std::vector<std::uint8_t>& built_song_bytes() {
    static const std::vector<std::uint8_t> bytes = [] {
        std::ifstream in(NOLV_SONG_PATH, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}
