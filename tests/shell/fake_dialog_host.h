#pragma once
// A dialog host without a screen: auto check boxes and one radio group
// behave as in the setup dialog, Close reaches the procedure synchronously.
#include <map>
#include <set>

#include "platform/dialog_host.h"

class FakeDialogHost final : public DialogHost {
public:
    FakeDialogHost(DialogProc proc, void* context, std::set<int> radios, std::set<int> check_boxes)
        : proc_(proc), context_(context), radios_(std::move(radios)), check_boxes_(std::move(check_boxes)) {}

    void init() { proc_(*this, DialogMessage::Init, 0, context_); }
    void command(int id) { proc_(*this, DialogMessage::Command, id, context_); }
    void close_box() { proc_(*this, DialogMessage::Close, 0, context_); }
    // A mouse click: toggles a check box, selects a radio button, then notifies.
    void click(int id) {
        if (check_boxes_.count(id)) checks_[id] = !checks_[id];
        if (radios_.count(id))
            for (int radio : radios_) checks_[radio] = radio == id;
        command(id);
    }

    void set_check(int id, bool checked) override { checks_[id] = checked; }
    int button_state(int id) override {
        return (checks_[id] ? BUTTON_STATE_CHECKED : 0) | (id == focus ? BUTTON_STATE_FOCUS : 0);
    }
    void end_dialog(int result) override {
        ++end_calls;
        this->result = result;
    }
    void send_close() override {
        ++close_sends;
        proc_(*this, DialogMessage::Close, 0, context_);
    }
    bool desktop_rect(ScreenRect* rect) override {
        if (!has_desktop) return false;
        *rect = desktop;
        return true;
    }
    ScreenRect dialog_rect() override { return dialog; }
    void move_dialog(int x, int y) override {
        moved = true;
        moved_x = x;
        moved_y = y;
    }
    void show_and_focus() override { shown = true; }

    bool checked(int id) { return checks_[id]; }

    int focus = 0;  // control that has the focus
    bool has_desktop = true;
    ScreenRect desktop{0, 0, 1280, 1024};
    ScreenRect dialog{0, 0, 130, 200};
    bool moved = false, shown = false;
    int moved_x = 0, moved_y = 0;
    int end_calls = 0, close_sends = 0, result = -1;

private:
    DialogProc proc_;
    void* context_;
    std::set<int> radios_, check_boxes_;
    std::map<int, bool> checks_;
};
