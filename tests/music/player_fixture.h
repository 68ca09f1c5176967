// Plays a SongFixture song tick by tick without mixing, for sequencer and
// effect tests.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "music/mixer.h"
#include "music/offline_render.h"
#include "music/sequencer.h"
#include "music/xm_song.h"
#include "song_fixture.h"

class PlayerTest : public ::testing::Test {
protected:
    XmSong& start(SongFixture& fixture, int32_t rate = 44100)
    {
        song_ = &fixture.song();
        offline_start(*song_, rate);
        return *song_;
    }

    XmSong& song() { return *song_; }
    ChannelState& channel(int i) { return channel_table[i]; }

    // One tick; returns true when it was the first tick of a row.
    bool tick()
    {
        const bool first = song_->tick == 0;
        song_tick(*song_);
        return first;
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) tick();
    }

    // (order, row) of every row started during the given number of ticks.
    std::vector<std::pair<int, int>> rows_played(int tick_count)
    {
        std::vector<std::pair<int, int>> rows;
        for (int i = 0; i < tick_count; ++i)
            if (tick()) rows.emplace_back(song_->order, song_->row);
        return rows;
    }

    // Runs ticks and records a channel value after each.
    template <typename Read>
    std::vector<int> record(int tick_count, Read read)
    {
        std::vector<int> values;
        for (int i = 0; i < tick_count; ++i) {
            tick();
            values.push_back(read());
        }
        return values;
    }

private:
    XmSong* song_ = nullptr;
};

using Rows = std::vector<std::pair<int, int>>;
using Values = std::vector<int>;
