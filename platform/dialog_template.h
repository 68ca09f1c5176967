#pragma once
// A dialog described in dialog units, read from the text template the
// program carries as a resource, and the conversion of dialog units to
// pixels from the dialog font's average character size.
#include <string>
#include <string_view>
#include <vector>

enum class ControlKind { PushButton, CheckBox, RadioButton, GroupBox };

struct DialogUnitRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct DialogControl {
    int id = -1;
    std::string text;
    ControlKind kind = ControlKind::PushButton;
    bool tab_stop = false;
    DialogUnitRect rect;
};

struct DialogTemplate {
    std::string caption;
    std::string font_name;
    int font_points = 0;
    DialogUnitRect rect;
    std::vector<DialogControl> controls;
};

// Parses the template; on a malformed line returns false and names the
// line in *error.
bool parse_dialog_template(std::string_view text, DialogTemplate* out, std::string* error);

// The font's base units: average character width (from the pixel width of
// the 52 letters A-Z a-z) and character height, both in pixels.
struct DialogBaseUnits {
    int x = 0, y = 0;
};
DialogBaseUnits dialog_base_units(int width_of_52_letters, int character_height);

// Dialog units to pixels: 4 horizontal units per average character width,
// 8 vertical units per character height, each rounded to nearest.
struct PixelBox {
    int x, y, width, height;
};
PixelBox dialog_units_to_pixels(DialogUnitRect rect, DialogBaseUnits base);
