// Notes, instruments, key off and the sample offset on a row's first tick.
#include "player_fixture.h"

namespace {

class NoteTest : public PlayerTest {
protected:
    // One channel, speed 3, two instruments with distinct samples.
    SongFixture f{1, 3};
    int pattern = f.add_pattern(16);
    XmSample& first = f.store.add(constant_values(100000, 1000), loop_forward, 0, 100000);
    XmSample& second = f.store.add(constant_values(2000, 500), loop_forward, 0, 2000);
    int first_ins = f.add_instrument(first);
    int second_ins = f.add_instrument(second);

    void SetUp() override {
        f.set_order({pattern});
        first.volume = 40;
        second.volume = 20;
        second.relative_note = 12;
    }
};

TEST_F(NoteTest, NoteWithInstrumentStartsTheSampleAtItsVolume) {
    f.put(pattern, 0, 0, note_cell(49, first_ins));
    start(f);
    tick();
    EXPECT_EQ(channel(0).note_index, 48);
    EXPECT_EQ(channel(0).instrument_index, 0);
    EXPECT_EQ(channel(0).period, 4608);
    EXPECT_EQ(channel(0).volume, 40);
    EXPECT_EQ(channel(0).voice->sample, &first);
    EXPECT_EQ(channel(0).voice->volume, 40 * 127 / 64);
}

TEST_F(NoteTest, RelativeNoteShiftsThePeriod) {
    f.put(pattern, 0, 0, note_cell(49, second_ins));
    start(f);
    tick();
    EXPECT_EQ(channel(0).real_note, 60);
    EXPECT_EQ(channel(0).period, 4608 - 768);
}

TEST_F(NoteTest, C50SetsVolume64) {
    f.put(pattern, 0, 0, note_cell(49, first_ins, 0, 0xC, 0x50));
    start(f);
    tick();
    EXPECT_EQ(channel(0).volume, 64);
}

TEST_F(NoteTest, PortaRowWithInstrumentOnlyResetsAndSetsTarget) {
    f.put(pattern, 0, 0, note_cell(49, first_ins));
    f.put(pattern, 1, 0, note_cell(61, second_ins, 0, 0x3, 0x10));
    start(f);
    ticks(3);
    channel(0).volume = 10;
    channel(0).volume_envelope.point = 3;
    const MixVoice* voice = channel(0).voice;
    tick();
    EXPECT_EQ(channel(0).note_index, 48);
    EXPECT_EQ(channel(0).instrument_index, 0);
    EXPECT_EQ(channel(0).volume, 40);  // from the channel's current sample
    EXPECT_EQ(channel(0).volume_envelope.point, 0);
    EXPECT_EQ(channel(0).period, 4608);
    EXPECT_EQ(channel(0).porta_target, 4608 - 768);  // note 61 with the current sample (first)
    EXPECT_EQ(channel(0).voice, voice);              // not retriggered
    tick();
    EXPECT_EQ(channel(0).period, 4608 - 64);
}

TEST_F(NoteTest, NoteWithoutInstrumentKeepsVolumeAndRelease) {
    f.put(pattern, 0, 0, note_cell(49, first_ins, 0x30));
    f.put(pattern, 1, 0, note_cell(note_key_off));
    f.put(pattern, 2, 0, note_cell(52));
    start(f);
    ticks(7);
    EXPECT_EQ(channel(0).volume, 32);
    EXPECT_EQ(channel(0).released, 1);
    EXPECT_EQ(channel(0).period, 4608 - 3 * 64);
}

TEST_F(NoteTest, KeyOffWithoutVolumeEnvelopeSilencesAtOnce) {
    f.put(pattern, 0, 0, note_cell(49, first_ins));
    f.put(pattern, 1, 0, note_cell(note_key_off));
    start(f);
    ticks(3);
    ASSERT_GT(channel(0).voice->volume, 0);
    tick();
    EXPECT_EQ(channel(0).volume_envelope.output, 0);
    EXPECT_EQ(channel(0).voice->volume, 0);
}

TEST_F(NoteTest, KeyOffEffectReleasesLikeAKeyOffNote) {
    f.put(pattern, 0, 0, note_cell(49, first_ins));
    f.put(pattern, 1, 0, effect_cell(20, 0x05));  // tick argument ignored
    start(f);
    ticks(4);
    EXPECT_EQ(channel(0).released, 1);
    EXPECT_EQ(channel(0).voice->volume, 0);
}

TEST_F(NoteTest, FadeoutRunsAfterRelease) {
    f.instrument(first_ins).fadeout = 8192;
    f.instrument(first_ins).volume_type = envelope_on;
    f.instrument(first_ins).volume_points = 2;
    f.instrument(first_ins).volume_envelope[0] = {0, 64};
    f.instrument(first_ins).volume_envelope[1] = {1, 64};
    f.put(pattern, 0, 0, note_cell(49, first_ins));
    f.put(pattern, 1, 0, note_cell(note_key_off));
    start(f);
    const Values fade = record(7, [&] { return channel(0).fadeout; });
    EXPECT_EQ(fade, (Values{65536, 65536, 65536, 57344, 49152, 40960, 32768}));
}

TEST_F(NoteTest, SampleOffsetOnARowWithoutNoteAppliesToTheNextNote) {
    f.put(pattern, 0, 0, effect_cell(0x9, 0x02));
    f.put(pattern, 1, 0, note_cell(49, first_ins));
    f.put(pattern, 2, 0, note_cell(49, first_ins, 0, 0x9, 0x00));  // 900 reuses 02
    start(f);
    ticks(3);
    tick();
    EXPECT_EQ(channel(0).voice->position, 512u);
    ticks(2);
    tick();
    EXPECT_EQ(channel(0).voice->position, 512u);
    EXPECT_EQ(channel(0).offset_memory, 2);
}

TEST_F(NoteTest, SampleOffsetBeyondTheSampleRestartsInsteadOfTriggering) {
    f.put(pattern, 0, 0, note_cell(49, second_ins));
    f.put(pattern, 1, 0, note_cell(49, second_ins, 0, 0x9, 0x10));  // 4096 > 2000 frames
    start(f);
    ticks(3);
    channel(0).voice->position = 700;
    const MixVoice* voice = channel(0).voice;
    tick();
    EXPECT_EQ(channel(0).voice, voice);
    EXPECT_EQ(channel(0).voice->position, 0u);
}

TEST_F(NoteTest, NoteValuesAboveTheKeyboardAreIgnored) {
    f.put(pattern, 0, 0, note_cell(49, first_ins));
    f.put(pattern, 1, 0, note_cell(120));
    start(f);
    ticks(3);
    const MixVoice* voice = channel(0).voice;
    tick();
    EXPECT_EQ(channel(0).note_index, 48);
    EXPECT_EQ(channel(0).period, 4608);
    EXPECT_EQ(channel(0).voice, voice);
}

TEST_F(NoteTest, InstrumentBeyondTheSongPlaysTheEmptySample) {
    f.put(pattern, 0, 0, note_cell(49, 9));
    start(f);
    tick();
    EXPECT_EQ(channel(0).voice->sample, &empty_sample);
    EXPECT_EQ(channel(0).volume, 0);
}

TEST_F(NoteTest, TremoloOffsetStaysInTheVolumeWhenTheTremoloEnds) {
    f.put(pattern, 0, 0, note_cell(49, first_ins, 0x30, 0x7, 0x4F));
    f.put(pattern, 1, 0, effect_cell(0, 0));
    start(f);
    ticks(3);
    const int offset = channel(0).volume_offset;
    ASSERT_NE(offset, 0);
    tick();
    EXPECT_EQ(channel(0).volume, 32 + offset);
}

}  // namespace
