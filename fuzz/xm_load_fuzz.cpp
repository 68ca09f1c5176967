// libFuzzer entry: arbitrary bytes through the XM loader alone. Loading is
// where untrusted sizes and counts are read, and without the playback it
// runs thousands of inputs a second; xm_fuzz plays what loads.
#include <nolv/xm.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nolv_xm_song* song = nullptr;
    nolv_xm_load_report report;
    if (nolv_xm_song_load_memory(data, size, &song, &report) == NOLV_XM_OK) nolv_xm_song_free(song);
    return 0;
}
