#pragma once
// A display window for tests of the main loop: no display behind it, the
// messages and keys it reports are scripted by the test, and it counts what
// the show asked of it.
#include <deque>
#include <functional>
#include <set>

#include "platform/display_window.h"
#include "platform/key_latch.h"

class ScriptedWindow final : public DisplayWindow {
public:
    // Messages handed out one per peek; when none are left, `idle_message`.
    WindowMessage peek_message() override {
        if (on_peek) on_peek(*this, peeks);
        ++peeks;
        if (messages.empty()) return idle_message;
        const WindowMessage message = messages.front();
        messages.pop_front();
        return message;
    }
    bool key_down(Key key) override { return latch_.query(key, held.count(key) != 0); }
    bool key_pressed(Key key) override { return latch_.take_press(key); }
    void present() override {
        ++presents;
        if (on_present) on_present(*this, presents);
    }

    std::deque<WindowMessage> messages;
    WindowMessage idle_message = WindowMessage::None;
    std::set<Key> held;  // keys down now
    void tap(Key key) { latch_.note_press(key); }

    // Called after every present with the number of presents so far.
    std::function<void(ScriptedWindow&, int)> on_present;
    // Called before every peek with the number of peeks so far.
    std::function<void(ScriptedWindow&, int)> on_peek;

    int presents = 0;
    int peeks = 0;

private:
    KeyLatch latch_;
};
