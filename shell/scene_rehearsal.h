#pragma once
// The first frame a scene draws is the first time the GL driver meets that
// scene's drawing state, and the driver builds its programs for the state
// there and then (Mesa: tens of milliseconds per state, a visible hitch).
// Rehearsing the scenes once at start-up moves that work before the show.

// Draws one frame of every scene that can be drawn without changing what it
// draws later, into a tiny corner of the current framebuffer, and restores
// the GL state and matrices it found. The next frame's clear wipes it.
class SceneSet;
void rehearse_scenes(SceneSet& scenes);
