#include "platform/dialog_template.h"

#include <cstdlib>

namespace {

// Splits a line into words and "quoted strings" (quotes removed).
bool split_words(std::string_view line, std::vector<std::string>* words) {
    words->clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
        } else if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            words->emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            words->emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

bool to_int(const std::string& word, int* value) {
    if (word.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(word.c_str(), &end, 10);
    if (*end != '\0') return false;
    *value = static_cast<int>(v);
    return true;
}

bool to_rect(const std::vector<std::string>& w, std::size_t first, DialogUnitRect* rect) {
    return w.size() >= first + 4 && to_int(w[first], &rect->x) && to_int(w[first + 1], &rect->y) &&
           to_int(w[first + 2], &rect->width) && to_int(w[first + 3], &rect->height);
}

bool to_kind(const std::string& word, ControlKind* kind) {
    if (word == "pushbutton")
        *kind = ControlKind::PushButton;
    else if (word == "checkbox")
        *kind = ControlKind::CheckBox;
    else if (word == "radiobutton")
        *kind = ControlKind::RadioButton;
    else if (word == "groupbox")
        *kind = ControlKind::GroupBox;
    else
        return false;
    return true;
}

// control <id> <kind> tabstop|notab <x> <y> <width> <height> "<text>"
bool parse_control(const std::vector<std::string>& w, DialogControl* control) {
    if (w.size() != 9 || !to_int(w[1], &control->id) || !to_kind(w[2], &control->kind)) return false;
    if (w[3] != "tabstop" && w[3] != "notab") return false;
    control->tab_stop = w[3] == "tabstop";
    control->text = w[8];
    return to_rect(w, 4, &control->rect);
}

bool parse_line(const std::vector<std::string>& w, DialogTemplate* out) {
    if (w[0] == "dialog") return w.size() == 6 && to_rect(w, 1, &out->rect) && (out->caption = w[5], true);
    if (w[0] == "font") return w.size() == 3 && to_int(w[1], &out->font_points) && (out->font_name = w[2], true);
    if (w[0] == "style") return true;  // documents the window style; the host decides how it looks
    if (w[0] == "control") {
        DialogControl control;
        if (!parse_control(w, &control)) return false;
        out->controls.push_back(control);
        return true;
    }
    return false;
}

}  // namespace

bool parse_dialog_template(std::string_view text, DialogTemplate* out, std::string* error) {
    *out = DialogTemplate{};
    std::vector<std::string> words;
    int line_number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++line_number;
        const bool split = split_words(line, &words);
        if (split && (words.empty() || words[0][0] == '#')) continue;
        if (!split || !parse_line(words, out)) {
            *error = "dialog template line " + std::to_string(line_number) + ": " + std::string(line);
            return false;
        }
    }
    if (out->caption.empty() || out->controls.empty()) {
        *error = "dialog template has no dialog line or no controls";
        return false;
    }
    return true;
}

DialogBaseUnits dialog_base_units(int width_of_52_letters, int character_height) {
    return {(width_of_52_letters / 26 + 1) / 2, character_height};
}

namespace {
// a * b / c rounded to nearest, as the dialog manager scales.
int scale_rounded(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}
}  // namespace

PixelBox dialog_units_to_pixels(DialogUnitRect rect, DialogBaseUnits base) {
    return {scale_rounded(rect.x, base.x, 4), scale_rounded(rect.y, base.y, 8), scale_rounded(rect.width, base.x, 4),
            scale_rounded(rect.height, base.y, 8)};
}
