#pragma once
// The buffers every picture of the show is drawn into, in its window and
// offscreen alike, so that both show the same picture.
#include <GL/gl.h>
#include <GL/glext.h>

constexpr GLenum PICTURE_COLOUR_FORMAT = GL_RGBA8;
// 24 bits of depth: with the near plane at 0.01 a 16-bit buffer keeps only
// a step or two of depth across a small solid six to nine units away, and
// its hidden faces then show through along the visible edges.
constexpr GLenum PICTURE_DEPTH_FORMAT = GL_DEPTH_COMPONENT24;
