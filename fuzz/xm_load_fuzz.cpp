// libFuzzer entry: arbitrary bytes through the XM loader alone. Loading is
// where untrusted sizes and counts are read, and without the playback it
// runs thousands of inputs a second; xm_fuzz plays what loads.
#include "music/xm_loader.h"

#include <cstddef>
#include <cstdint>

using namespace nolv::xm::detail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (XmSong* song = xm_load_memory(data, size, nullptr)) xm_free(song);
    return 0;
}
