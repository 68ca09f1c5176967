#include "scenes/tumbling_solids.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "toolkit/fog.h"
#include "toolkit/ramps.h"
#include "toolkit/random.h"
#include "toolkit/solids.h"
#include "toolkit/spline_path.h"

namespace {

constexpr std::uint32_t KIND_SEED = 15106919u;
constexpr std::uint32_t SHAPE_SEED = 5161968u;
constexpr int CURVE_INNER_POINTS = 16;

// Three draws; the first gives z, the last x.
Vec3 random_turns(ShowRandom& random, double scale) {
    const double r1 = random.random_unit();
    const double r2 = random.random_unit();
    const double r3 = random.random_unit();
    return Vec3(static_cast<float>(scale * r3), static_cast<float>(scale * r2), static_cast<float>(scale * r1));
}

// Twelve draws of random_unit and one of rand per object, unused ones
// included: they move the sequences on.
SolidObject make_object(ShowRandom& random, SplinePath& curve, int i) {
    SolidObject object{};
    const float u = static_cast<float>(i * 0.004f);
    random.random_unit();
    object.start_angles = random_turns(random, 1.0);
    object.end_angles = random_turns(random, 2.0);
    random.random_unit();
    random.random_unit();
    object.position = curve.evaluate(u) - Vec3(0, 0, 5);
    object.kind = random.crt_rand() % 5;
    random.random_unit();
    random.random_unit();
    random.random_unit();
    return object;
}

void draw_object(const SolidObject& object, float p) {
    const Vec3 angles = lerp(object.start_angles, object.end_angles, p);
    glPushMatrix();
    glTranslatef(object.position.x, object.position.y, object.position.z);
    glRotatef(angles.x * 360.0f, 1, 0, 0);
    glRotatef(angles.y * 360.0f, 0, 1, 0);
    glRotatef(angles.z * 360.0f, 0, 0, 1);
    glScalef(0.04f, 0.04f, 0.04f);
    draw_solid(object.kind);
    glPopMatrix();
}

void set_light_colours() {
    const GLfloat ambient[4] = {1, 0.4f, 0.4f, 1};
    const GLfloat diffuse[4] = {1, 0.5f, 0.5f, 1};
    const GLfloat specular[4] = {1, 0.2f, 0.2f, 1};
    glLightfv(GL_LIGHT1, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT1, GL_SPECULAR, specular);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
}

void set_fog(float p) { enable_white_fog(static_cast<float>((std::cos(10.0 * p) + 1.0) * 0.4f), 1.0f, 4.0f); }

// A white full-screen quad, opaque at both ends of the scene.
void draw_veil(float p) {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    glColor4f(1, 1, 1, 1.0f - sine_hump(p, 0.0f, 1.0f, 10.0f));
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(1, 0);
    glVertex2f(1, 1);
    glVertex2f(0, 1);
    glEnd();
    glDepthMask(GL_TRUE);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glLoadIdentity();
}
}  // namespace

void TumblingSolids::init() {
    release();  // a second start-up rebuilds
    random_.crt_srand(KIND_SEED);
    random_.seed_random(SHAPE_SEED);
    solid_objects_.reserve(SOLID_OBJECT_COUNT);
    SplinePath curve;
    // A closed curve: the last key point repeats the first.
    const Vec3 first = random_on_sphere(random_, 1.0f);
    curve.add_point(first);
    for (int k = 0; k < CURVE_INNER_POINTS; ++k) curve.add_point(random_on_sphere(random_, 1.0f));
    curve.add_point(first);
    for (int i = 0; i < SOLID_OBJECT_COUNT; ++i) solid_objects_.push_back(make_object(random_, curve, i));
}

void TumblingSolids::render(float p) {
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    set_light_colours();

    glLoadIdentity();
    gluLookAt(0, 0, 3.0 * p - 9.0, 0, 0, 0, 0, 1, 0);
    glRotatef(50.0f * p, 0.1f, 0, 1);
    const GLfloat light_position[4] = {2, 2, static_cast<float>(17.0 * std::sin(6.0 * p)), 1};
    glLightfv(GL_LIGHT1, GL_POSITION, light_position);
    set_fog(p);
    glDisable(GL_CULL_FACE);
    glEnable(GL_NORMALIZE);

    for (const SolidObject& object : solid_objects_) draw_object(object, p);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT1);
    glDisable(GL_NORMALIZE);
    draw_veil(p);
}

void TumblingSolids::release() { std::vector<SolidObject>().swap(solid_objects_); }
