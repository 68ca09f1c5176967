// Arpeggio: base note, +x, +y semitones by tick mod 3.
#include "player_fixture.h"

namespace {

TEST_F(PlayerTest, Arpeggio37LinearOffsetsPerTick) {
    SongFixture f(1, 6);
    const int p = f.add_pattern(2);
    f.set_order({p});
    const int ins = f.add_default_instrument();
    f.put(p, 0, 0, note_cell(49, ins, 0, 0x0, 0x37));
    start(f);
    const Values offsets = record(6, [&] { return channel(0).period_offset; });
    EXPECT_EQ(offsets, (Values{0, 192, 448, 0, 192, 448}));
}

TEST_F(PlayerTest, ArpeggioAmigaOffsetsAreTableDifferences) {
    SongFixture f(1, 3, 125, false);
    const int p = f.add_pattern(2);
    f.set_order({p});
    const int ins = f.add_default_instrument();
    f.put(p, 0, 0, note_cell(49, ins, 0, 0x0, 0x47));
    start(f);
    const Values offsets = record(3, [&] { return channel(0).period_offset; });
    EXPECT_EQ(offsets,
              (Values{0, amiga_period(52, 0) - amiga_period(48, 0), amiga_period(55, 0) - amiga_period(48, 0)}));
    EXPECT_LT(offsets[1], 0);  // higher notes have shorter periods
}

TEST_F(PlayerTest, ArpeggioZeroDoesNothing) {
    SongFixture f(1, 3);
    const int p = f.add_pattern(2);
    f.set_order({p});
    const int ins = f.add_default_instrument();
    f.put(p, 0, 0, note_cell(49, ins));
    start(f);
    const Values offsets = record(3, [&] { return channel(0).period_offset; });
    EXPECT_EQ(offsets, (Values{0, 0, 0}));
}

}  // namespace
