#pragma once
// The reduction of a supersampled frame: each block of n x n drawn pixels
// becomes one output pixel, the plain box average of the block's stored
// (sRGB-encoded) values, every channel alike.
//
// Why the encoded values and not linear light: the show antialiases its own
// lines and points by coverage, blending with alpha on the stored values, so
// in the plain picture a pixel half covered by a black line already holds
// code 128. The box average of encoded values gives an edge the same weight
// as that; it does not darken thin black lines against the plain picture
// (the Lorenz scene at 100 s, 1024x768: 2.47 % of pixels below 128 against
// 2.55 % plain). Averaging in linear light would be right for a picture
// blended in linear light, but here it would draw every line and dot
// lighter and thinner than the show does (2.36 %, 7 % fewer dark pixels).
#include <cstddef>
#include <cstdint>

// src: (width * n) x (height * n) RGBA pixels, rows in either order; dst:
// width x height RGBA pixels in the same row order, dst_stride bytes from
// one row to the next (at least width * 4).
void reduce_supersampled(const std::uint8_t* src, int width, int height, int n, std::uint8_t* dst,
                         std::size_t dst_stride);
