#pragma once
// A display window without a display, for tests: the messages and keys it
// reports are set by the caller, and it counts what the show asked of it.
#include <deque>
#include <functional>
#include <set>

#include "platform/display_window.h"
#include "platform/key_latch.h"

class NullWindow final : public DisplayWindow {
public:
    WindowMessage peek_message() override;
    bool key_down(Key key) override;
    bool key_pressed(Key key) override { return latch_.take_press(key); }
    void present() override;

    // Messages handed out one per peek; when none are left, `idle_message`.
    std::deque<WindowMessage> messages;
    WindowMessage idle_message = WindowMessage::None;
    std::set<Key> held;  // keys down now
    void tap(Key key) { latch_.note_press(key); }

    // Called after every present with the number of presents so far.
    std::function<void(NullWindow&, int)> on_present;
    // Called before every peek with the number of peeks so far.
    std::function<void(NullWindow&, int)> on_peek;

    int presents = 0;
    int peeks = 0;

private:
    KeyLatch latch_;
};
