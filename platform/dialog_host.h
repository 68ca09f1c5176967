#pragma once
// What a dialog procedure may ask of the dialog it runs in. The GTK host
// (gtk_dialog.h) is the real one; tests drive the procedure with a fake.

// The messages a dialog procedure receives.
enum class DialogMessage {
    Init,     // once, before the dialog is first shown
    Command,  // a control was activated, or Enter/Escape: `command` says which
    Close,    // the caption's close box, or a close sent by the procedure
};

// Commands Enter and Escape produce when no push button takes them.
constexpr int DIALOG_COMMAND_OK = 1;
constexpr int DIALOG_COMMAND_CANCEL = 2;

// Button state bits, as a button reports them.
constexpr int BUTTON_STATE_CHECKED = 0x1;
constexpr int BUTTON_STATE_PUSHED = 0x4;
constexpr int BUTTON_STATE_FOCUS = 0x8;

struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class DialogHost {
public:
    virtual ~DialogHost() = default;

    virtual void set_check(int control_id, bool checked) = 0;
    // BUTTON_STATE_* bits of the control.
    virtual int button_state(int control_id) = 0;
    // Ends the modal loop once the current message is handled.
    virtual void end_dialog(int result) = 0;
    // Delivers Close to the procedure before returning.
    virtual void send_close() = 0;

    // The desktop's rectangle; false when there is no desktop to centre on.
    virtual bool desktop_rect(ScreenRect* rect) = 0;
    virtual ScreenRect dialog_rect() = 0;
    virtual void move_dialog(int x, int y) = 0;
    // Shows the dialog, brings it to the front and gives it the focus.
    virtual void show_and_focus() = 0;
};

using DialogProc = void (*)(DialogHost& host, DialogMessage message, int command, void* context);
