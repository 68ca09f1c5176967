#include <gtest/gtest.h>

#include "platform/key_latch.h"

namespace {

TEST(KeyLatch, ReportsDownOrPressedSinceTheLastQuery) {
    KeyLatch latch;
    EXPECT_FALSE(latch.query(Key::Escape, false));
    EXPECT_TRUE(latch.query(Key::Escape, true));  // held
    latch.note_press(Key::Escape);                 // tapped and released between two reads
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

}  // namespace
