// Plays a SongFixture song tick by tick without mixing, for sequencer and
// effect tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "music/mixer.h"
#include "music/player.h"
#include "music/sequencer.h"
#include "music/channel.h"
#include "music/xm_song.h"
#include "song_fixture.h"

using namespace nolv::xm::detail;

class PlayerTest : public ::testing::Test {
protected:
    XmPlayer& start(SongFixture& fixture, int32_t rate = 44100) {
        player_ = std::make_unique<XmPlayer>(fixture.song(), rate);
        return *player_;
    }

    XmPlayer& player() { return *player_; }
    const XmSong& song() { return player_->song(); }
    ChannelState& channel(int i) { return player_->channels[i]; }
    MixVoice& voice(int i) { return player_->mixer.voices[i]; }

    // One tick; returns true when it was the first tick of a row.
    bool tick() {
        const bool first = player_->tick == 0;
        player_->step_tick();
        return first;
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }

    // (order, row) of every row started during the given number of ticks.
    std::vector<std::pair<int, int>> rows_played(int tick_count) {
        std::vector<std::pair<int, int>> rows;
        for (int i = 0; i < tick_count; ++i)
            if (tick()) rows.emplace_back(player_->order, player_->row);
        return rows;
    }

    // Runs ticks and records a channel value after each.
    template <typename Read>
    std::vector<int> record(int tick_count, Read read) {
        std::vector<int> values;
        for (int i = 0; i < tick_count; ++i) {
            tick();
            values.push_back(read());
        }
        return values;
    }

private:
    std::unique_ptr<XmPlayer> player_;
};

using Rows = std::vector<std::pair<int, int>>;
using Values = std::vector<int>;
