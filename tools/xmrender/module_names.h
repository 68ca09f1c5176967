#pragma once
// The texts of an XM module that the player skips: the title, the tracker
// that saved it, and the names of its instruments and samples, read from
// the file's bytes for --info.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SampleText {
    std::string name;
    std::uint32_t bytes = 0;  // sample data in the file
};

struct InstrumentText {
    std::string name;
    std::vector<SampleText> samples;
};

struct ModuleTexts {
    std::string title;
    std::string tracker;
    int version = 0;  // 0x0104 for 1.04
    std::vector<InstrumentText> instruments;
    // False when the file ends (or its sizes point) before the last
    // instrument, the names read so far kept, or when it is not a version
    // 1.04 file (the layout the names are read from).
    bool complete = false;
};

// Reads the texts of the module in bytes (the whole file). Names lose
// trailing blanks and NULs; other bytes outside printable ASCII become '.'.
ModuleTexts read_module_texts(const std::uint8_t* bytes, std::size_t size);
