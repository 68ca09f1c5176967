#include "shell/show_drawing.h"

namespace {
class GlShowDrawing final : public ShowDrawing {
public:
    bool create_resources(int width, int height, std::string* error) override {
        return show_.create_resources(width, height, error);
    }
    void draw_waiting_frame(int width, int height) override { show_.draw_waiting_frame(width, height); }
    void init_scenes() override { show_.init_scenes(); }
    void draw_frame(std::int32_t t, int width, int height, const OverlayInfo& overlay) override {
        show_.draw_frame(t, width, height, overlay);
    }
    void release() override { show_.release(); }

private:
    Show show_;
};
}  // namespace

std::unique_ptr<ShowDrawing> make_gl_show_drawing() { return std::make_unique<GlShowDrawing>(); }
