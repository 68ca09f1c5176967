// Txy tremor: on for x + 1 ticks, off for y + 1 ticks.
#include "player_fixture.h"

namespace {

TEST_F(PlayerTest, T12AudibleOnTwoTicksOfEveryFive) {
    SongFixture f(1, 15);
    const int p = f.add_pattern(2);
    f.set_order({p});
    const int ins = f.add_default_instrument();
    f.put(p, 0, 0, note_cell(49, ins, 0, 29, 0x12));
    start(f);
    const Values audible = record(15, [&] { return channel(0).voice->volume > 0 ? 1 : 0; });
    EXPECT_EQ(audible, (Values{1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(channel(0).volume, 64);  // the channel volume itself is untouched
}

TEST_F(PlayerTest, TremorCountRestartsWithAnInstrument) {
    SongFixture f(1, 3);
    const int p = f.add_pattern(2);
    f.set_order({p});
    const int ins = f.add_default_instrument();
    f.put(p, 0, 0, note_cell(49, ins, 0, 29, 0x11));
    f.put(p, 1, 0, note_cell(49, ins, 0, 29, 0x00));  // T00 keeps on 2, off 2
    start(f);
    ticks(3);
    EXPECT_EQ(channel(0).tremor_count, 3);
    const Values audible = record(3, [&] { return channel(0).voice->volume > 0 ? 1 : 0; });
    EXPECT_EQ(audible, (Values{1, 1, 0}));
}

}  // namespace
