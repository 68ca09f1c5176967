#pragma once
// The GLU functions the show uses, for the web build (platform/web/glu.cpp).
// The tessellator replays what the desktop's GLU made of the same contours
// at build time (platform/glyph_tables.h).
#include <GL/gl.h>

enum : GLenum {
    GLU_TESS_BEGIN = 100100,
    GLU_TESS_VERTEX = 100101,
    GLU_TESS_END = 100102,
    GLU_TESS_ERROR = 100103,
    GLU_TESS_EDGE_FLAG = 100104,
    GLU_TESS_COMBINE = 100105,
    GLU_TESS_BEGIN_DATA = 100106,
    GLU_TESS_VERTEX_DATA = 100107,
    GLU_TESS_END_DATA = 100108,
    GLU_TESS_ERROR_DATA = 100109,
    GLU_TESS_EDGE_FLAG_DATA = 100110,
    GLU_TESS_COMBINE_DATA = 100111,
    GLU_TESS_WINDING_ODD = 100130,
    GLU_TESS_WINDING_NONZERO = 100131,
    GLU_TESS_WINDING_POSITIVE = 100132,
    GLU_TESS_WINDING_NEGATIVE = 100133,
    GLU_TESS_WINDING_ABS_GEQ_TWO = 100134,
    GLU_TESS_WINDING_RULE = 100140,
    GLU_TESS_BOUNDARY_ONLY = 100141,
    GLU_TESS_TOLERANCE = 100142,
};

struct GLUtesselator;
typedef GLUtesselator GLUtesselatorObj;
// The name is GLU's own: the tessellation callbacks are cast to it.
typedef void (*_GLUfuncptr)();  // NOLINT(bugprone-reserved-identifier)

extern "C" {
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble z_near, GLdouble z_far);
void gluLookAt(GLdouble eye_x, GLdouble eye_y, GLdouble eye_z, GLdouble center_x, GLdouble center_y, GLdouble center_z,
               GLdouble up_x, GLdouble up_y, GLdouble up_z);
void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top);
GLint gluBuild2DMipmaps(GLenum target, GLint internal_format, GLsizei width, GLsizei height, GLenum format, GLenum type,
                        const void* data);
GLUtesselator* gluNewTess();
void gluDeleteTess(GLUtesselator* tess);
void gluTessCallback(GLUtesselator* tess, GLenum which, _GLUfuncptr callback);
void gluTessProperty(GLUtesselator* tess, GLenum which, GLdouble value);
void gluTessNormal(GLUtesselator* tess, GLdouble x, GLdouble y, GLdouble z);
void gluTessBeginPolygon(GLUtesselator* tess, void* polygon_data);
void gluTessBeginContour(GLUtesselator* tess);
void gluTessVertex(GLUtesselator* tess, GLdouble coords[3], void* data);
void gluTessEndContour(GLUtesselator* tess);
void gluTessEndPolygon(GLUtesselator* tess);
}
