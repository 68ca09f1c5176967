#pragma once
// The white linear fog the solid scenes fade their depth into.

// Linear fog in white from start to end, with no preference in the hint
// (GL_DONT_CARE), enabled.
// The density is set as well, as the scenes always do, though linear fog
// does not use it.
void enable_white_fog(float density, float start, float end);
