#include <gtest/gtest.h>

#include "platform/key_latch.h"

namespace {

TEST(KeyLatch, ReportsDownOrPressedSinceTheLastQuery) {
    KeyLatch latch;
    EXPECT_FALSE(latch.query(Key::Escape, false));
    EXPECT_TRUE(latch.query(Key::Escape, true));  // held
    latch.note_press(Key::Escape);                // tapped and released between two reads
    EXPECT_TRUE(latch.query(Key::Escape, false));
    EXPECT_FALSE(latch.query(Key::Escape, false));  // the press is reported once
}

TEST(KeyLatch, KeysAreIndependent) {
    KeyLatch latch;
    latch.note_press(Key::Space);
    EXPECT_FALSE(latch.query(Key::Escape, false));
    EXPECT_FALSE(latch.query(Key::Shift, false));
    EXPECT_TRUE(latch.query(Key::Space, false));
}

// A toggle key: each press counts once, whether it is still held or not,
// and the last key of the set has its own note.
TEST(KeyLatch, TakePressReportsEachPressOnce) {
    KeyLatch latch;
    EXPECT_FALSE(latch.take_press(Key::Pause));
    latch.note_press(Key::Pause);
    latch.note_press(Key::Pause);  // two presses between reads are one
    EXPECT_TRUE(latch.take_press(Key::Pause));
    EXPECT_FALSE(latch.take_press(Key::Pause));
    EXPECT_FALSE(latch.take_press(Key::Shift));
}

}  // namespace
