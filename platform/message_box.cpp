#include "platform/message_box.h"

#include <SDL.h>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/interrupt_signals.h"

std::string wrap_text(const std::string& text, int columns) {
    std::string out;
    std::size_t line_length = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out += '\n';
            line_length = 0;
            ++i;
            continue;
        }
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = text.find_first_of(" \n", i);
        const std::string word = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (line_length > 0 && line_length + 1 + word.size() > static_cast<std::size_t>(columns)) {
            out += '\n';
            line_length = 0;
        } else if (line_length > 0) {
            out += ' ';
            ++line_length;
        }
        out += word;
        line_length += word.size();
        i += word.size();
    }
    return out;
}

namespace {
constexpr int NO_CHOICE = -1;
// The box's process exits with the button's index plus one, 0 without one.
constexpr int BOX_FAILED = 255;

// The box's exit code, or -1 when a signal to us ended it first.
int wait_for_box(pid_t box) {
    const int wake = interrupt_wake_fd();
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(box, &status, WNOHANG);
        if (done == box) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0 && errno != EINTR) return -1;
        if (interrupt_requested()) break;
        pollfd watch{wake, POLLIN, 0};
        poll(&watch, wake >= 0 ? 1 : 0, 100);
    }
    kill(-box, SIGTERM);  // the box and whatever process SDL made for it
    while (waitpid(box, nullptr, 0) < 0 && errno == EINTR) {
    }
    return -1;
}

int run_box(const SDL_MessageBoxData& data) {
    int button = NO_CHOICE;
    if (SDL_ShowMessageBox(&data, &button) != 0) return BOX_FAILED;
    return button >= 0 ? button + 1 : 0;
}

// The button chosen, or -1.
int show_box(Uint32 kind, const char* title, const std::string& text, const std::vector<std::string>& buttons) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) return NO_CHOICE;
    if (interrupt_requested() || buttons.empty()) return NO_CHOICE;
    const std::string wrapped = wrap_text(text, MESSAGE_BOX_COLUMNS);
    std::vector<SDL_MessageBoxButtonData> button_data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (i + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        button_data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
    }
    const SDL_MessageBoxData data{kind | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  nullptr,
                                  title,
                                  wrapped.c_str(),
                                  static_cast<int>(button_data.size()),
                                  button_data.data(),
                                  nullptr};
    // SDL's box waits for its button alone and cannot be woken, so it runs in
    // a process group of its own that a signal to us can end.
    const pid_t box = fork();
    if (box < 0) {
        const int code = run_box(data);
        return code > 0 && code != BOX_FAILED ? code - 1 : NO_CHOICE;
    }
    if (box == 0) {
        setpgid(0, 0);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        _exit(run_box(data));
    }
    setpgid(box, box);  // also here: the group must exist before any kill
    const int code = wait_for_box(box);
    if (code <= 0 || code == BOX_FAILED || code > static_cast<int>(buttons.size())) return NO_CHOICE;
    return code - 1;
}
}  // namespace

void show_error_box(const char* title, const std::string& text) { show_box(SDL_MESSAGEBOX_ERROR, title, text, {"OK"}); }

int show_choice_box(const char* title, const std::string& text, const std::vector<std::string>& buttons) {
    return show_box(SDL_MESSAGEBOX_WARNING, title, text, buttons);
}
