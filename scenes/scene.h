#pragma once
// One scene of the show: it owns the data its start-up makes and the state
// it carries from frame to frame, and draws a frame from its progress p in
// [0, 1] through its time window. The show holds one of each in its scene
// set (shell/scene_table.h), which runs the start-ups and releases in the
// show's fixed orders.
class Scene {
public:
    virtual ~Scene() = default;

    // Builds the scene's data; several scenes draw from the random
    // sequences here, so the order of the start-ups fixes the look.
    virtual void init() {}
    virtual void render(float p) = 0;
    // For a scene that carries state from frame to frame (a history of
    // fields, particles, random sequences that run on): what one frame of
    // render changes in that state, without drawing. Others do nothing.
    virtual void advance(float /*p*/) {}
    // For a scene whose frames are seen only in the next few frames it
    // draws: a frame that no drawn frame shows keeps only the bookkeeping
    // it changes (shell/scene_table.h says when).
    virtual void pass_over() {}
    // The GL work of a frame at p without changing what later frames draw,
    // so the driver meets the scene's drawing state at start-up. A scene
    // whose frames depend on its progress and start-up data alone just
    // renders.
    virtual void rehearse(float p) { render(p); }
    // Frees what init made; a second release is harmless.
    virtual void release() {}
};
