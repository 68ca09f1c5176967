#pragma once
// The seed corpus of the XM fuzzer: small modules built with the XM writer
// that between them reach every part of the loader and the player (packed
// and unpacked patterns, 8- and 16-bit samples with every loop kind,
// envelopes, auto-vibrato, every effect and volume-column command, jumps,
// breaks and loops), plus a few of the broken shapes the loader must mend.
#include "tools/xmwriter/xm_writer.h"

#include <string>
#include <vector>

struct SeedModule {
    std::string name;  // file name without extension
    xmwriter::Module module;
};

std::vector<SeedModule> seed_modules();
