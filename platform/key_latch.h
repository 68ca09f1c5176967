#pragma once
// "Down, or pressed since the last query" for the keys the show reads: the
// back end notes every press as it arrives, and a query reports the press
// even when the key was released again before it.
#include <array>

#include "platform/display_window.h"

class KeyLatch {
public:
    void note_press(Key key) { pressed_[index(key)] = true; }
    // Reports the key and clears its press note.
    bool query(Key key, bool down_now) {
        const bool result = down_now || pressed_[index(key)];
        pressed_[index(key)] = false;
        return result;
    }
    // Reports whether the key was pressed since the last query, and clears
    // the note: one report per press.
    bool take_press(Key key) {
        const bool result = pressed_[index(key)];
        pressed_[index(key)] = false;
        return result;
    }

private:
    static int index(Key key) { return static_cast<int>(key); }
    std::array<bool, KEY_COUNT> pressed_{};
};
