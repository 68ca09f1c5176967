#include "scenes/title.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "toolkit/mat3.h"
#include "toolkit/ramps.h"
#include "toolkit/text.h"

namespace {
// Thirty characters, padded with blanks, then two zero bytes.
struct TitleLine {
    float a, b;
    Vec3 position;
    char message[TITLE_SLOT];
    char decoy[TITLE_SLOT];
};

const TitleLine title_lines[8] = {
    {0.1f, 0.2f, {9, 2, 0}, "Quillmot                      ", "70 836 4030 5830 7192 7912    "},
    {0.2f, 0.3f, {11, -0.5f, 0}, "presents a 64k intro          ", "159 105 69 103 5996 1919 6905 "},
    {0.3f, 0.4f, {15, 3.2f, 0}, "for your enjoyment            ", "10 50 41 86 225 69 109 56901 1"},
    {0.4f, 0.5f, {13, -1.2f, 0}, "at Harrowmede'06              ", "223 6588 149 5896 1337 4096 11"},
    {0.5f, 0.6f, {6, -1.2f, 0}, "Nolvemarisca                  ", "14159 26535 89793 23846 2643  "},
    {0.6f, 0.7f, {6, -1.2f, 0}, "(Ystrelvaan)                  ", "2718 281 82845 90452 353      "},
    {0.7f, 0.8f, {11, 1.5f, 0}, "[740e-9, 380e-9] :  Tolvanek  ", "21 2133 19521 176661 129127041"},
    {0.8f, 0.9f, {12, 0.2f, 0}, "[20, 20000] : Vrix            ", "301 16513 60110701 1977225901 "},
};

// Looks down +z at the text plane with a slight roll; D races the camera
// through the plane shortly after p = 0.9.
void place_camera(float p) {
    const float d = static_cast<float>(10000.0 * std::pow(double(p) + 0.056, 140.0));
    const Vec3 eye(0.0f, 0.0f, static_cast<float>(2.0 * std::sin(4.0 * p) - 30.0 + d));
    const Vec3 centre(0.0f, 0.0f, d);
    Vec3 up(0.0f, 1.0f, 0.0f);
    const float roll = static_cast<float>(0.02 * std::sin(7.0 * p));
    up *= Mat3().set_rotation(0.0f, 0.0f, roll);
    gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, up.x, up.y, up.z);
}
}  // namespace

int title_reveal_count(float p, float a, float b) {
    const float r = linear_ramp(p, a, b);
    float f;
    if (r < 0.3) {
        f = 0.0f;
    } else if (r > 0.85) {
        f = 1.0f;
    } else {
        f = static_cast<float>((double(r) - 0.3) * double(1.8181818f));
        if (f > 0.85) f = 1.0f;
    }
    return static_cast<int>(double(f) * TITLE_SLOT);
}

void compose_title_text(const char* message, const char* decoy, int n, char* out) {
    for (int i = 0; i < TITLE_SLOT; ++i) out[i] = i < n ? message[i] : decoy[i];
    out[TITLE_SLOT] = '\0';
}

void draw_title_line(const Fonts& fonts, Vec3 position, Vec3 colour, float scale, float p, float a, float b, float gain,
                     const char* message, const char* decoy) {
    const float alpha = sine_hump(p, a, b, 1.0f) * gain;
    if (alpha <= 0.001) return;
    const int n = title_reveal_count(p, a, b);
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    glScalef(scale, scale, scale);
    glRotatef(180.0f, 0.0f, 1.0f, 0.0f);  // face the camera, read left to right
    glPushMatrix();
    glColor4f(colour.x, colour.y, colour.z, alpha);
    char text[TITLE_SLOT + 1];
    compose_title_text(message, decoy, n, text);
    fonts.draw_outline_text(text);
    glPopMatrix();
    glPopMatrix();
}

void TitleScene::render(float p) {
    const float fade = sine_hump(p, 0.0f, 1.0f, 6.0f);
    glLoadIdentity();
    place_camera(p);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    for (const TitleLine& line : title_lines)
        draw_title_line(fonts_, line.position, Vec3(0, 0, 0), 2.0f, p, line.a, line.b, fade, line.message, line.decoy);
}
