/*
 * Supplies the types, constants and C-linkage prototypes that drawing code needs to talk to OpenGL
 * as one implicit state machine. Matrices, colours, enables and bound textures set by one call
 * stay in force for the draw calls after it, so the order of calls matters. Geometry goes in
 * through glBegin and glEnd, through client arrays, or through display lists that replay earlier
 * calls. The push and pop calls come in pairs and let a piece of code change state and put it
 * back.
 */
#pragma once
// The OpenGL 1.1 fixed-function interface as the show uses it, for the web
// build: every function here is implemented by the show's own layer over
// WebGL 2 (platform/web/gl_*.cpp), so scenes and toolkit compile unchanged.
#include <cstddef>

#define GLAPIENTRY
#define APIENTRY

// The widths matter wherever a call takes a pointer with a type code: GL_UNSIGNED_SHORT promises
// GLushort elements, 2 bytes each.
typedef unsigned int GLenum;
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef signed char GLbyte;
typedef short GLshort;
typedef int GLint;
typedef int GLsizei;
typedef unsigned char GLubyte;
typedef unsigned short GLushort;
typedef unsigned int GLuint;
typedef float GLfloat;
typedef float GLclampf;
typedef double GLdouble;
typedef double GLclampd;
typedef void GLvoid;

// An unscoped enum, so names pass as GLenum without a cast and may share a value: GL_FALSE,
// GL_NO_ERROR, GL_POINTS and GL_ZERO are all 0. Two such names cannot be case labels in one
// switch, and #ifdef does not see them.
enum : GLenum {
    GL_FALSE = 0,
    GL_TRUE = 1,
    GL_NO_ERROR = 0,
    // primitives
    GL_POINTS = 0x0000,
    GL_LINES = 0x0001,
    // A loop adds the closing line: 4 vertices give 4 lines here, 3 as GL_LINE_STRIP and 2 as
    // GL_LINES.
    GL_LINE_LOOP = 0x0002,
    GL_LINE_STRIP = 0x0003,
    GL_TRIANGLES = 0x0004,
    GL_TRIANGLE_STRIP = 0x0005,
    GL_TRIANGLE_FAN = 0x0006,
    // WebGL has no quads or polygons, so this mode and the next two have to reach it as triangles:
    // one quad becomes two, its 4 corners becoming 6.
    GL_QUADS = 0x0007,
    GL_QUAD_STRIP = 0x0008,
    GL_POLYGON = 0x0009,
    // blending
    GL_ZERO = 0,
    GL_ONE = 1,
    GL_SRC_COLOR = 0x0300,
    GL_ONE_MINUS_SRC_COLOR = 0x0301,
    GL_SRC_ALPHA = 0x0302,
    // Paired with GL_SRC_ALPHA this is ordinary transparency: at alpha 0.25, white over black
    // gives 0.25 * 1 + 0.75 * 0 = 0.25.
    GL_ONE_MINUS_SRC_ALPHA = 0x0303,
    GL_DST_ALPHA = 0x0304,
    GL_ONE_MINUS_DST_ALPHA = 0x0305,
    GL_DST_COLOR = 0x0306,
    GL_ONE_MINUS_DST_COLOR = 0x0307,
    GL_SRC_ALPHA_SATURATE = 0x0308,
    // depth functions
    GL_NEVER = 0x0200,
    GL_LESS = 0x0201,
    GL_EQUAL = 0x0202,
    GL_LEQUAL = 0x0203,
    GL_GREATER = 0x0204,
    GL_NOTEQUAL = 0x0205,
    GL_GEQUAL = 0x0206,
    GL_ALWAYS = 0x0207,
    // capabilities
    GL_POINT_SMOOTH = 0x0B10,
    GL_LINE_SMOOTH = 0x0B20,
    GL_POLYGON_SMOOTH = 0x0B41,
    GL_CULL_FACE = 0x0B44,
    GL_LIGHTING = 0x0B50,
    GL_COLOR_MATERIAL = 0x0B57,
    GL_FOG = 0x0B60,
    GL_DEPTH_TEST = 0x0B71,
    // Matters for lighting under glScalef: a scale of 2 shortens unit normals to 0.5, which would
    // dim the surface.
    GL_NORMALIZE = 0x0BA1,
    GL_ALPHA_TEST = 0x0BC0,
    GL_DITHER = 0x0BD0,
    GL_BLEND = 0x0BE2,
    GL_SCISSOR_TEST = 0x0C11,
    GL_TEXTURE_2D = 0x0DE1,
    // The eight lights are consecutive, so light i is GL_LIGHT0 + i for i from 0 to 7.
    GL_LIGHT0 = 0x4000,
    GL_LIGHT1 = 0x4001,
    GL_LIGHT2 = 0x4002,
    GL_LIGHT3 = 0x4003,
    GL_LIGHT4 = 0x4004,
    GL_LIGHT5 = 0x4005,
    GL_LIGHT6 = 0x4006,
    GL_LIGHT7 = 0x4007,
    // client arrays
    GL_VERTEX_ARRAY = 0x8074,
    GL_NORMAL_ARRAY = 0x8075,
    GL_COLOR_ARRAY = 0x8076,
    GL_TEXTURE_COORD_ARRAY = 0x8078,
    // hints
    GL_PERSPECTIVE_CORRECTION_HINT = 0x0C50,
    GL_POINT_SMOOTH_HINT = 0x0C51,
    GL_LINE_SMOOTH_HINT = 0x0C52,
    GL_POLYGON_SMOOTH_HINT = 0x0C53,
    GL_FOG_HINT = 0x0C54,
    GL_DONT_CARE = 0x1100,
    GL_FASTEST = 0x1101,
    GL_NICEST = 0x1102,
    // fog
    GL_FOG_INDEX = 0x0B61,
    GL_FOG_DENSITY = 0x0B62,
    // Used with GL_FOG_MODE set to GL_LINEAR: with start 10 and end 30, a fragment at distance 15
    // keeps (30 - 15) / (30 - 10) = 0.75 of its colour.
    GL_FOG_START = 0x0B63,
    GL_FOG_END = 0x0B64,
    GL_FOG_MODE = 0x0B65,
    GL_FOG_COLOR = 0x0B66,
    GL_EXP = 0x0800,
    GL_EXP2 = 0x0801,
    // lights and materials
    GL_AMBIENT = 0x1200,
    GL_DIFFUSE = 0x1201,
    GL_SPECULAR = 0x1202,
    GL_POSITION = 0x1203,
    GL_SPOT_DIRECTION = 0x1204,
    GL_SPOT_EXPONENT = 0x1205,
    GL_SPOT_CUTOFF = 0x1206,
    GL_CONSTANT_ATTENUATION = 0x1207,
    GL_LINEAR_ATTENUATION = 0x1208,
    GL_QUADRATIC_ATTENUATION = 0x1209,
    GL_EMISSION = 0x1600,
    GL_SHININESS = 0x1601,
    GL_AMBIENT_AND_DIFFUSE = 0x1602,
    GL_LIGHT_MODEL_AMBIENT = 0x0B53,
    GL_FRONT = 0x0404,
    GL_BACK = 0x0405,
    GL_FRONT_AND_BACK = 0x0408,
    GL_FLAT = 0x1D00,
    GL_SMOOTH = 0x1D01,
    // matrices and queries
    GL_MODELVIEW = 0x1700,
    GL_PROJECTION = 0x1701,
    GL_TEXTURE = 0x1702,
    GL_POINT_SIZE = 0x0B11,
    GL_LINE_WIDTH = 0x0B21,
    GL_VIEWPORT = 0x0BA2,
    GL_MODELVIEW_MATRIX = 0x0BA6,
    GL_PROJECTION_MATRIX = 0x0BA7,
    GL_CURRENT_COLOR = 0x0B00,
    GL_VENDOR = 0x1F00,
    GL_RENDERER = 0x1F01,
    GL_VERSION = 0x1F02,
    GL_EXTENSIONS = 0x1F03,
    // display lists
    GL_COMPILE = 0x1300,
    GL_COMPILE_AND_EXECUTE = 0x1301,
    // types
    GL_BYTE = 0x1400,
    GL_UNSIGNED_BYTE = 0x1401,
    GL_SHORT = 0x1402,
    GL_UNSIGNED_SHORT = 0x1403,
    GL_INT = 0x1404,
    GL_UNSIGNED_INT = 0x1405,
    GL_FLOAT = 0x1406,
    GL_DOUBLE = 0x140A,
    // pixels and textures
    GL_ALPHA = 0x1906,
    GL_RGB = 0x1907,
    GL_RGBA = 0x1908,
    GL_LUMINANCE = 0x1909,
    GL_UNPACK_SWAP_BYTES = 0x0CF0,
    GL_UNPACK_LSB_FIRST = 0x0CF1,
    GL_UNPACK_ROW_LENGTH = 0x0CF2,
    GL_UNPACK_SKIP_ROWS = 0x0CF3,
    GL_UNPACK_SKIP_PIXELS = 0x0CF4,
    // Rows start at multiples of this many bytes. At the default 4, an RGB row of 3
    // one-byte-per-channel pixels takes 9 bytes and is padded to 12.
    GL_UNPACK_ALIGNMENT = 0x0CF5,
    GL_PACK_ALIGNMENT = 0x0D05,
    GL_NEAREST = 0x2600,
    GL_LINEAR = 0x2601,
    GL_NEAREST_MIPMAP_NEAREST = 0x2700,
    GL_LINEAR_MIPMAP_NEAREST = 0x2701,
    GL_NEAREST_MIPMAP_LINEAR = 0x2702,
    GL_LINEAR_MIPMAP_LINEAR = 0x2703,
    GL_TEXTURE_MAG_FILTER = 0x2800,
    // Only minification uses the mipmap filters. OpenGL's default is one of them, so a texture
    // with just level 0 needs GL_NEAREST or GL_LINEAR set here.
    GL_TEXTURE_MIN_FILTER = 0x2801,
    GL_TEXTURE_WRAP_S = 0x2802,
    GL_TEXTURE_WRAP_T = 0x2803,
    GL_CLAMP = 0x2900,
    GL_REPEAT = 0x2901,
    GL_TEXTURE_ENV = 0x2300,
    GL_TEXTURE_ENV_MODE = 0x2200,
    GL_MODULATE = 0x2100,
};

// Attribute bits (glPushAttrib, glPushClientAttrib) and buffer bits.
constexpr GLbitfield GL_CURRENT_BIT = 0x00000001, GL_POINT_BIT = 0x00000002, GL_LINE_BIT = 0x00000004,
                     GL_LIGHTING_BIT = 0x00000040, GL_FOG_BIT = 0x00000080, GL_DEPTH_BUFFER_BIT = 0x00000100,
                     GL_VIEWPORT_BIT = 0x00000800, GL_TRANSFORM_BIT = 0x00001000, GL_ENABLE_BIT = 0x00002000,
                     GL_COLOR_BUFFER_BIT = 0x00004000, GL_HINT_BIT = 0x00008000, GL_LIST_BIT = 0x00020000,
                     GL_TEXTURE_BIT = 0x00040000, GL_ALL_ATTRIB_BITS = 0x000FFFFF,
                     GL_CLIENT_PIXEL_STORE_BIT = 0x00000001, GL_CLIENT_VERTEX_ARRAY_BIT = 0x00000002,
                     GL_CLIENT_ALL_ATTRIB_BITS = 0xFFFFFFFF;

extern "C" {
// state
void glEnable(GLenum cap);
void glDisable(GLenum cap);
GLboolean glIsEnabled(GLenum cap);
void glHint(GLenum target, GLenum mode);
void glBlendFunc(GLenum sfactor, GLenum dfactor);
// By OpenGL's rules this also governs glClear: with writes off, the depth buffer is not cleared.
void glDepthMask(GLboolean flag);
void glDepthFunc(GLenum func);
void glShadeModel(GLenum mode);
void glPointSize(GLfloat size);
void glLineWidth(GLfloat width);
void glPushAttrib(GLbitfield mask);
void glPopAttrib();
// Has its own bits and stack: value 1 means GL_CLIENT_PIXEL_STORE_BIT here but GL_CURRENT_BIT in
// glPushAttrib.
void glPushClientAttrib(GLbitfield mask);
void glPopClientAttrib();
void glPixelStorei(GLenum pname, GLint param);
void glGetFloatv(GLenum pname, GLfloat* params);
void glGetIntegerv(GLenum pname, GLint* params);
const GLubyte* glGetString(GLenum name);
GLenum glGetError();
void glFlush();
void glFinish();
// framebuffer
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void glClear(GLbitfield mask);
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLvoid* pixels);
// matrices
void glMatrixMode(GLenum mode);
void glLoadIdentity();
void glLoadMatrixf(const GLfloat* m);
// Multiplies on the right of the current matrix, so the transformation given last acts on vertices
// first. gluLookAt counts on this.
void glMultMatrixf(const GLfloat* m);
void glPushMatrix();
void glPopMatrix();
void glTranslatef(GLfloat x, GLfloat y, GLfloat z);
void glTranslated(GLdouble x, GLdouble y, GLdouble z);
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void glScalef(GLfloat x, GLfloat y, GLfloat z);
void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_val, GLdouble far_val);
void glFrustum(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble near_val, GLdouble far_val);
// immediate mode
void glBegin(GLenum mode);
void glEnd();
void glVertex2f(GLfloat x, GLfloat y);
void glVertex2d(GLdouble x, GLdouble y);
void glVertex3f(GLfloat x, GLfloat y, GLfloat z);
void glVertex3fv(const GLfloat* v);
void glVertex3d(GLdouble x, GLdouble y, GLdouble z);
void glVertex3dv(const GLdouble* v);
// Sets the current colour, which each later vertex takes with it, so it must come before the
// vertex it is meant for.
void glColor3f(GLfloat red, GLfloat green, GLfloat blue);
void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void glColor4fv(const GLfloat* v);
void glColor3ub(GLubyte red, GLubyte green, GLubyte blue);
void glColor4ub(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha);
void glNormal3f(GLfloat x, GLfloat y, GLfloat z);
void glNormal3fv(const GLfloat* v);
void glTexCoord2f(GLfloat s, GLfloat t);
void glRasterPos2f(GLfloat x, GLfloat y);
void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove,
              const GLubyte* bitmap);
// vertex arrays
void glEnableClientState(GLenum array);
void glDisableClientState(GLenum array);
// stride counts bytes from one vertex to the next, 0 meaning tightly packed: position and normal
// interleaved as six floats need 24. The pointer is followed when vertices are drawn, so the
// memory must live until then.
void glVertexPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer);
void glColorPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer);
void glNormalPointer(GLenum type, GLsizei stride, const GLvoid* pointer);
void glTexCoordPointer(GLint size, GLenum type, GLsizei stride, const GLvoid* pointer);
void glArrayElement(GLint i);
void glDrawArrays(GLenum mode, GLint first, GLsizei count);
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices);
// display lists
GLuint glGenLists(GLsizei range);
void glDeleteLists(GLuint list, GLsizei range);
GLboolean glIsList(GLuint list);
void glNewList(GLuint list, GLenum mode);
void glEndList();
void glCallList(GLuint list);
void glCallLists(GLsizei n, GLenum type, const GLvoid* lists);
// Added to each number in glCallLists: with base 1000, the byte 65 calls list 1065.
void glListBase(GLuint base);
// fog and lighting
void glFogf(GLenum pname, GLfloat param);
void glFogi(GLenum pname, GLint param);
void glFogfv(GLenum pname, const GLfloat* params);
// A GL_POSITION is transformed by the modelview matrix of the moment, so for a light fixed in the
// scene set it after the camera. A fourth component of 0 makes the light directional.
void glLightfv(GLenum light, GLenum pname, const GLfloat* params);
void glLightf(GLenum light, GLenum pname, GLfloat param);
void glLightModelfv(GLenum pname, const GLfloat* params);
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params);
void glMaterialf(GLenum face, GLenum pname, GLfloat param);
// textures
void glGenTextures(GLsizei n, GLuint* textures);
void glDeleteTextures(GLsizei n, const GLuint* textures);
void glBindTexture(GLenum target, GLuint texture);
void glTexParameteri(GLenum target, GLenum pname, GLint param);
void glTexParameterf(GLenum target, GLenum pname, GLfloat param);
void glTexImage2D(GLenum target, GLint level, GLint internal_format, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const GLvoid* pixels);
// With GL_MODULATE the texel multiplies the incoming colour: 0.5 times 0.5 gives 0.25.
void glTexEnvi(GLenum target, GLenum pname, GLint param);
}
