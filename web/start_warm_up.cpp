#include "web/start_warm_up.h"

#include "shell/show.h"
#include "tools/capture/warm_up_plan.h"

void warm_up_to(Show& show, std::int32_t start_ms, int width, int height) {
    const FrameRate fps(60);
    WarmUpPlan plan;
    plan.aim_at(first_frame_at(start_ms, fps), fps);
    const OverlayInfo overlay;
    for (std::int64_t frame = 0; frame < plan.target(); ++frame)
        show.warm_up_frame(frame_time_ms(frame, fps), width, height, overlay, plan.drawn_in(frame),
                           plan.unseen_in(frame));
}
