#include "shell/show_drawing.h"

#include "shell/scene_table.h"

namespace {
class GlShowDrawing final : public ShowDrawing {
public:
    bool create_resources(int width, int height, std::string* error) override {
        return show_create_resources(width, height, error);
    }
    void draw_waiting_frame(int width, int height) override { show_draw_waiting_frame(width, height); }
    void init_scenes() override { show_init_scenes(scenes_); }
    void draw_frame(std::int32_t t, int width, int height, const OverlayInfo& overlay) override {
        show_draw_frame(scenes_, t, width, height, overlay);
    }
    void release() override { show_release(scenes_); }

private:
    SceneSet scenes_;
};
}  // namespace

ShowDrawing& gl_show_drawing() {
    static GlShowDrawing drawing;
    return drawing;
}
