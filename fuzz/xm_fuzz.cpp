// libFuzzer entry: arbitrary bytes as an XM module, loaded and, when the
// loader takes them, played for a few seconds through the block filler.
#include "fuzz/play_module_bytes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    play_module_bytes(data, size);
    return 0;
}
