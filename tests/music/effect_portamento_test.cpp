// Portamentos: 1xx, 2xx, 3xx, E1y, E2y and X1y, X2y, with their memories.
#include "player_fixture.h"

namespace {

class PortaTest : public PlayerTest {
protected:
    SongFixture f{1, 4};
    int pattern = f.add_pattern(4);
    int ins = f.add_default_instrument();
    void SetUp() override { f.set_order({pattern}); }
    Values periods(int n) {
        return record(n, [&] { return channel(0).period; });
    }
};

TEST_F(PortaTest, PortaUpSlidesFourUnitsPerStepOnLaterTicks) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 0x1, 0x02));
    f.put(pattern, 1, 0, effect_cell(0x1, 0x00));  // memory
    start(f);
    EXPECT_EQ(periods(8), (Values{4608, 4600, 4592, 4584, 4584, 4576, 4568, 4560}));
}

TEST_F(PortaTest, PortaUpStopsAt56) {
    f.put(pattern, 0, 0, note_cell(96, ins, 0, 0x1, 0xFF));
    start(f);
    ticks(4);
    EXPECT_EQ(channel(0).period, 56);
}

TEST_F(PortaTest, PortaDownHasNoLimit) {
    f.put(pattern, 0, 0, note_cell(1, ins, 0, 0x2, 0xFF));
    f.put(pattern, 1, 0, effect_cell(0x2, 0x00));
    start(f);
    ticks(8);
    EXPECT_EQ(channel(0).period, 7680 + 6 * 0xFF * 4);
}

TEST_F(PortaTest, TonePortaGlidesToTheTargetWithoutRestart) {
    f.put(pattern, 0, 0, note_cell(49, ins));
    f.put(pattern, 1, 0, note_cell(50, 0, 0, 0x3, 0x05));
    f.put(pattern, 2, 0, effect_cell(0x3, 0x00));
    start(f);
    ticks(4);
    const MixVoice* voice = channel(0).voice;
    EXPECT_EQ(periods(8), (Values{4608, 4588, 4568, 4548, 4548, 4544, 4544, 4544}));
    EXPECT_EQ(channel(0).voice, voice);
    EXPECT_EQ(channel(0).porta_target, 4544);
}

TEST_F(PortaTest, TonePortaDownward) {
    f.put(pattern, 0, 0, note_cell(50, ins));
    f.put(pattern, 1, 0, note_cell(49, 0, 0, 0x3, 0x30));  // 192 a step: one step reaches it
    start(f);
    ticks(4);
    EXPECT_EQ(periods(4), (Values{4544, 4608, 4608, 4608}));
}

TEST_F(PortaTest, FinePortamentosActOnceOnTheFirstTick) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 0xE, 0x13));
    f.put(pattern, 1, 0, effect_cell(0xE, 0x20 | 5));
    f.put(pattern, 2, 0, effect_cell(0xE, 0x10));  // memory: 3
    start(f);
    EXPECT_EQ(periods(12), (Values{4596, 4596, 4596, 4596, 4616, 4616, 4616, 4616, 4604, 4604, 4604, 4604}));
}

TEST_F(PortaTest, ExtraFinePortamentosMoveSingleUnits) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 33, 0x13));
    f.put(pattern, 1, 0, effect_cell(33, 0x10));
    f.put(pattern, 2, 0, effect_cell(33, 0x22));
    f.put(pattern, 3, 0, effect_cell(33, 0x30));  // other x: nothing
    start(f);
    EXPECT_EQ(periods(16),
              (Values{4605, 4605, 4605, 4605, 4602, 4602, 4602, 4602, 4604, 4604, 4604, 4604, 4604, 4604, 4604, 4604}));
}

}  // namespace
