// Volume, global volume and panning effects with their memories.
#include "player_fixture.h"

namespace {

class SlideTest : public PlayerTest {
protected:
    SongFixture f{2, 4};
    int pattern = f.add_pattern(4);
    int ins = f.add_default_instrument();
    void SetUp() override { f.set_order({pattern}); }
    Values track(int n, int ChannelState::*field) {
        return record(n, [&, field] { return channel(0).*field; });
    }
};

TEST_F(SlideTest, VolumeSlideUpWinsAndMemoryIsShared) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0x20, 0xA, 0x23));  // 16, up 2 (the down nibble is ignored)
    f.put(pattern, 1, 0, effect_cell(0x6, 0x00));               // 6xy reuses the A memory
    f.put(pattern, 2, 0, effect_cell(0xA, 0x05));
    start(f);
    EXPECT_EQ(track(12, &ChannelState::volume), (Values{16, 18, 20, 22, 22, 24, 26, 28, 28, 23, 18, 13}));
}

TEST_F(SlideTest, FineVolumeWithSharedMemory) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0x30, 0xE, 0xA5));
    f.put(pattern, 1, 0, effect_cell(0xE, 0xB0));  // EB0 reuses 5
    start(f);
    EXPECT_EQ(track(8, &ChannelState::volume), (Values{37, 37, 37, 37, 32, 32, 32, 32}));
}

TEST_F(SlideTest, GlobalVolumeSetAndSlide) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 16, 0x50));  // G50: at most 64
    f.put(pattern, 1, 0, effect_cell(16, 0x20));
    f.put(pattern, 2, 0, effect_cell(17, 0x03));  // down 3 a later tick
    f.put(pattern, 3, 0, effect_cell(17, 0x00));
    start(f);
    const Values global = record(16, [&] { return player().global_volume; });
    EXPECT_EQ(global, (Values{64, 64, 64, 64, 32, 32, 32, 32, 32, 29, 26, 23, 23, 20, 17, 14}));
}

TEST_F(SlideTest, GlobalSlideReachesOtherChannelsAtTheirNextVolumeUpdate) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 16, 0x40));
    f.put(pattern, 0, 1, note_cell(49, ins));
    f.put(pattern, 1, 1, effect_cell(17, 0x0F));
    start(f);
    ticks(6);
    EXPECT_EQ(player().global_volume, 49);
    EXPECT_EQ(player().channels[0].voice->volume, 127);  // not updated yet
    ticks(2);
    EXPECT_EQ(player().global_volume, 19);
    EXPECT_EQ(player().channels[0].voice->volume, 127);
    tick();  // every row's first tick updates the volume
    EXPECT_EQ(player().channels[0].voice->volume, static_cast<int>(64.0 * 64 * 65536 * 19 * 255 / 34359738368.0));
}

TEST_F(SlideTest, PanningEffects) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 0x8, 0x40));
    f.put(pattern, 1, 0, effect_cell(25, 0x30));  // right 3 a later tick
    f.put(pattern, 2, 0, effect_cell(25, 0x00));
    f.put(pattern, 3, 0, effect_cell(0xE, 0x8F));
    start(f);
    EXPECT_EQ(track(16, &ChannelState::panning),
              (Values{64, 64, 64, 64, 64, 67, 70, 73, 73, 76, 79, 82, 240, 240, 240, 240}));
}

TEST_F(SlideTest, PanningSlideStopsAtTheEnds) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 0x8, 0xFE));
    f.put(pattern, 1, 0, effect_cell(25, 0xF0));
    f.put(pattern, 2, 0, effect_cell(0x8, 0x02));
    f.put(pattern, 3, 0, effect_cell(25, 0x0F));
    start(f);
    const Values panning = track(16, &ChannelState::panning);
    EXPECT_EQ(panning[7], 255);
    EXPECT_EQ(panning[15], 0);
}

TEST_F(SlideTest, SetFinetuneChangesTheSampleForLaterNotes) {
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 0xE, 0x5F));
    f.put(pattern, 1, 0, note_cell(49, ins));
    start(f);
    ticks(4);
    EXPECT_EQ(player().finetune((ins - 1) * max_instrument_samples), 15);
    tick();
    EXPECT_EQ(channel(0).period, 4608 - 7);
    // The song itself stays as loaded: a restart plays the old tuning again.
    EXPECT_EQ(f.store.samples.front().finetune, 0);
    player().restart();
    ticks(4);
    tick();
    EXPECT_EQ(channel(0).period, 4608 - 7);
    player().restart();
    EXPECT_EQ(player().finetune((ins - 1) * max_instrument_samples), 0);
}

TEST_F(SlideTest, SetFinetuneLeavesTheEmptySampleAlone) {
    f.put(pattern, 0, 0, note_cell(49, 50, 0, 0xE, 0x5F));
    start(f);
    tick();
    EXPECT_EQ(empty_sample.finetune, 0);
}

TEST_F(SlideTest, EnvelopePositionJumpsTheVolumeEnvelope) {
    XmInstrument& instrument = f.instrument(ins);
    instrument.volume_type = envelope_on;
    instrument.volume_points = 2;
    instrument.volume_envelope[0] = {0, 64};
    instrument.volume_envelope[1] = {32, 0};
    f.put(pattern, 0, 0, note_cell(49, ins, 0, 21, 16));
    start(f);
    tick();
    EXPECT_EQ(channel(0).volume_envelope.output, 32);
    EXPECT_EQ(channel(0).volume_envelope.tick, 16);
    tick();
    EXPECT_EQ(channel(0).volume_envelope.output, 30);
}

}  // namespace
