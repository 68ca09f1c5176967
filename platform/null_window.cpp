/*
 * Plays back a scripted run: on_peek runs before the queue is read, so it can queue the very
 * message that peek returns.
 */
#include "platform/null_window.h"

WindowMessage NullWindow::peek_message() {
    if (on_peek) on_peek(*this, peeks);
    ++peeks;
    if (messages.empty()) return idle_message;
    const WindowMessage message = messages.front();
    messages.pop_front();
    return message;
}

bool NullWindow::key_down(Key key) { return latch_.query(key, held.count(key) != 0); }

void NullWindow::present() {
    ++presents;
    if (on_present) on_present(*this, presents);
}
