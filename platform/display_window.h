#pragma once
// The show's display window as the run sequence and the main loop see it:
// a message pump, key reads, and a buffer swap. The SDL back end
// (sdl_window.h) draws into an offscreen picture of exactly the chosen size
// and scales it onto the window; the tests' ScriptedWindow
// (tests/support/scripted_window.h) scripts all of it.

// Pause is the P key.
enum class Key { Escape, Space, Left, Right, Shift, Pause };
constexpr int KEY_COUNT = 6;

enum class WindowMessage {
    None,   // the queue was empty
    Quit,   // the window was closed: the show ends
    Other,  // any other message, handled by the window itself (F11 and
            // Alt+Enter switch between fullscreen and a window there)
};

class DisplayWindow {
public:
    virtual ~DisplayWindow() = default;

    // Takes at most one message off the queue.
    virtual WindowMessage peek_message() = 0;
    // True when the key is down now, or was pressed since the previous
    // query of the same key, so a short tap between two reads is not lost.
    virtual bool key_down(Key key) = 0;
    // True when the key was pressed since the previous query of the same
    // key: once per press, however long it is held.
    virtual bool key_pressed(Key key) = 0;
    // Shows the picture drawn since the previous call (the buffer swap).
    virtual void present() = 0;
};
