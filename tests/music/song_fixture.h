// Builds XmSong records in memory, without the loader. The fixture owns all
// storage; song() points the records at it.
#pragma once

#include <cstring>
#include <deque>
#include <initializer_list>
#include <vector>

#include "music/mixer.h"
#include "music/xm_song.h"

using namespace nolv::xm::detail;

// Sample data laid out as the loader leaves it: the values, then 8 zero
// entries, with the guard value at the loop end.
struct SampleStore {
    std::deque<std::vector<int16_t>> data;
    std::deque<XmSample> samples;

    XmSample& add(const std::vector<int16_t>& values, uint8_t loop_type = loop_none, uint32_t loop_start = 0,
                  uint32_t loop_length = 0) {
        std::vector<int16_t>& d = data.emplace_back(values);
        d.resize(values.size() + 8, 0);
        XmSample& s = samples.emplace_back();
        s = XmSample{};
        s.data = values.empty() ? nullptr : d.data();
        s.length = static_cast<uint32_t>(values.size());
        s.loop_type = loop_type;
        s.bits = 16;
        s.volume = 64;
        s.panning = 128;
        if (loop_type == loop_none || loop_length == 0) {
            s.loop_type = loop_none;
            s.loop_start = 0;
            s.loop_length = s.length;
        } else {
            s.loop_start = loop_start;
            s.loop_length = loop_length;
            const uint32_t end = loop_start + loop_length;
            d[end] = loop_type == loop_pingpong ? d[end - 1] : d[loop_start];
        }
        return s;
    }

    // The same kept in 8 bits: frame i stands for values[i] * 256.
    XmSample& add_8bit(const std::vector<int8_t>& values, uint8_t loop_type = loop_none, uint32_t loop_start = 0,
                       uint32_t loop_length = 0) {
        std::vector<int16_t> wide(values.begin(), values.end());
        XmSample& s = add(wide, loop_type, loop_start, loop_length);
        std::vector<int8_t>& d = data8.emplace_back(values.size() + 8, int8_t{0});
        for (size_t i = 0; i < d.size(); ++i) d[i] = static_cast<int8_t>(data.back()[i]);
        s.data = nullptr;
        s.data8 = values.empty() ? nullptr : d.data();
        s.bits = 8;
        return s;
    }
    std::deque<std::vector<int8_t>> data8;
};

// A constant-valued sample of the given length.
inline std::vector<int16_t> constant_values(size_t length, int16_t value) {
    return std::vector<int16_t>(length, value);
}

class SongFixture {
public:
    explicit SongFixture(int channels, int tempo = 6, int bpm = 125, bool linear = true) {
        song_ = XmSong{};
        song_.channel_count = static_cast<int16_t>(channels);
        song_.default_tempo = static_cast<int16_t>(tempo);
        song_.default_bpm = static_cast<int16_t>(bpm);
        song_.flags = linear ? linear_frequencies : 0;
        song_.initial_global_volume = 64;
    }

    // Appends an empty pattern; returns its number.
    int add_pattern(int rows) {
        cells_.emplace_back(static_cast<size_t>(rows) * song_.channel_count, XmCell{});
        rows_.push_back(rows);
        return static_cast<int>(rows_.size()) - 1;
    }

    void set_order(std::initializer_list<int> order) {
        int i = 0;
        for (int p : order) song_.order_table[i++] = static_cast<uint8_t>(p);
        song_.song_length = static_cast<int16_t>(i);
    }

    XmCell& cell(int pattern, int row, int channel) {
        return cells_[pattern][static_cast<size_t>(row) * song_.channel_count + channel];
    }

    void put(int pattern, int row, int channel, XmCell value) { cell(pattern, row, channel) = value; }

    // Adds an instrument whose whole keymap plays one sample; returns its number (1-based).
    int add_instrument(const XmSample& sample) {
        XmInstrument& instrument = instruments_.emplace_back();
        instrument = XmInstrument{};
        instrument.sample_count = 1;
        for (const XmSample*& slot : instrument.samples) slot = &empty_sample;
        sample_slots_.push_back(&sample);
        return static_cast<int>(instruments_.size());
    }

    XmInstrument& instrument(int number) { return instruments_[number - 1]; }

    // Default sample for an instrument: 1000 frames of a constant, forward loop.
    int add_default_instrument() {
        XmSample& s = store.add(constant_values(1000, 1000), loop_forward, 0, 1000);
        return add_instrument(s);
    }

    XmSong& song() {
        patterns_.clear();
        for (size_t p = 0; p < rows_.size(); ++p)
            patterns_.push_back(XmPattern{rows_[p], cells_[p].empty() ? nullptr : cells_[p].data()});
        for (size_t i = 0; i < instruments_.size(); ++i) instruments_[i].samples[0] = sample_slots_[i];
        song_.patterns = patterns_.empty() ? nullptr : patterns_.data();
        song_.pattern_count = static_cast<int32_t>(patterns_.size());
        song_.used_patterns = song_.pattern_count;
        song_.instruments = instruments_.empty() ? nullptr : instruments_.data();
        song_.instrument_count = static_cast<int16_t>(instruments_.size());
        return song_;
    }

    SampleStore store;

private:
    XmSong song_;
    std::vector<std::vector<XmCell>> cells_;
    std::vector<int32_t> rows_;
    std::vector<XmPattern> patterns_;
    std::vector<XmInstrument> instruments_;
    std::vector<const XmSample*> sample_slots_;
};

inline XmCell note_cell(uint8_t note, uint8_t instrument = 0, uint8_t volume = 0, uint8_t effect = 0,
                        uint8_t parameter = 0) {
    return XmCell{note, instrument, volume, effect, parameter};
}

inline XmCell effect_cell(uint8_t effect, uint8_t parameter) { return XmCell{0, 0, 0, effect, parameter}; }
