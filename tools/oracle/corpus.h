#pragma once
// The oracle's own modules: each a few rows that exercise one behaviour of
// the format (a flow effect, an effect, an instrument feature, a file
// layout), written with xmwriter.
#include "tools/xmwriter/xm_writer.h"

#include <string>
#include <vector>

namespace corpus {

struct Entry {
    std::string name;
    std::vector<std::uint8_t> bytes;
};
using Entries = std::vector<Entry>;

// Instruments of the base module.
enum Instrument : std::uint8_t {
    lead = 1,    // looped 16-bit wave, no envelope
    pluck = 2,   // one-shot 8-bit decay, no envelope
    pad = 3,     // looped, volume envelope with sustain, fadeout
    sweep = 4,   // looped, panning envelope, volume envelope with loop
    wobble = 5,  // looped, auto-vibrato
};

// C-4 and friends as the file stores them.
constexpr std::uint8_t n(int octave, int semitone) { return xmwriter::note_of(octave, semitone); }
constexpr std::uint8_t C4 = n(4, 0), E4 = n(4, 4), G4 = n(4, 7), C5 = n(5, 0), A3 = n(3, 9);

// channels x rows in one pattern (order 0), the five instruments, 125 BPM, speed 6,
// linear frequencies, written as FastTracker 2 would name itself.
xmwriter::Module base(int channels = 4, int rows = 32);
// A pattern like pattern 0 appended; returns its number.
int add_pattern(xmwriter::Module& m, int rows = 32);
void put(xmwriter::Module& m, int row, int channel, xmwriter::Cell cell, int pattern = 0);
// A steady note in channel 0 on rows 0 and rows/2, so sound goes on.
void bed(xmwriter::Module& m, int pattern = 0);
Entry entry(const std::string& name, const xmwriter::Module& m);

Entries flow_modules();
Entries effect_modules();
Entries tuning_modules();
Entries instrument_modules();
Entries file_modules();

}  // namespace corpus
