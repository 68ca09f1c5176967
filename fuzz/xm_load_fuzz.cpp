// libFuzzer entry: arbitrary bytes through the XM loader alone. Loading is
// where untrusted sizes and counts are read, and without the playback it
// runs thousands of inputs a second; xm_fuzz plays what loads.
#include "music/stream.h"
#include "music/xm_loader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    install_memory_stream(data, size);
    if (XmSong* song = xm_load("module bytes")) xm_free(song);
    return 0;
}
