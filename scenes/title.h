#pragma once
// The opening scene: eight lines of black outline text, one per tenth of the
// scene, each condensing out of a line of digits, and a camera that races
// away through the text plane at the end.
#include "scenes/scene.h"
#include "toolkit/vec3.h"

class Fonts;

// No data of its own: its frames follow from the progress alone, in the
// show's outline font.
class TitleScene final : public Scene {
public:
    explicit TitleScene(const Fonts& fonts) : fonts_(fonts) {}
    void render(float p) override;

private:
    const Fonts& fonts_;
};

// One line whose own span of p is [a, b], faded by gain.
void draw_title_line(const Fonts& fonts, Vec3 position, Vec3 colour, float scale, float p, float a, float b, float gain,
                     const char* message, const char* decoy);

// Characters of the message shown at p within [a, b] (0 to 27, or 32).
int title_reveal_count(float p, float a, float b);

constexpr int TITLE_SLOT = 32;  // bytes per text slot
// The text drawn: the first n characters of message, the rest of decoy, up
// to the slot length; out holds TITLE_SLOT + 1 bytes.
void compose_title_text(const char* message, const char* decoy, int n, char* out);
