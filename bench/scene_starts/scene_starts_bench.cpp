// Draws the show offscreen the way its window does (start-up, then frames at
// a steady rate, each finished by the driver) around every scene start and
// prints, per scene, in milliseconds: the median frame of the second before
// its start (the scenes before it), its first frame, the worst frame of its
// first second and the median of its second second, in wall time and (first
// and worst) in CPU time of the drawing thread.
//
//   scene_starts_bench [--size WxH] [--fps N]
//
// The first frames of a scene are where one-time work shows: GL state the
// driver meets for the first time (Mesa compiles a program for each new
// fixed-function state), memory touched for the first time, uploads. Mesa
// keeps compiled programs on disk between runs; MESA_SHADER_CACHE_DISABLE=true
// measures a first run.
#include <GL/gl.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/offscreen_gl.h"
#include "shell/scene_table.h"
#include "shell/show.h"

namespace {
struct Options {
    int width = 1024;
    int height = 768;
    double fps = 60.0;
};

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool parse(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options->width, &options->height) != 2 || options->width <= 0 ||
                options->height <= 0)
                return false;
        } else if (arg == "--fps" && i + 1 < argc) {
            options->fps = std::atof(argv[++i]);
            if (!(options->fps >= 1.0 && options->fps <= 1000.0)) return false;
        } else {
            return false;
        }
    }
    return true;
}

// CPU time of the calling thread in ms: what the frame's GL calls cost on
// the thread that makes them (the driver's program builds among them),
// without the rasteriser's threads and much less shaken by a busy machine
// than wall time.
double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct FrameTime {
    double wall = 0.0;
    double cpu = 0.0;
};

// One show frame at t, finished by the driver.
FrameTime timed_frame(Show& show, std::int32_t t, const Options& options) {
    const Clock::time_point start = Clock::now();
    const double cpu_start = thread_cpu_ms();
    show.draw_frame(t, options.width, options.height, OverlayInfo{});
    glFinish();
    return {ms_since(start), thread_cpu_ms() - cpu_start};
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct SceneStart {
    double before = 0.0;  // median of the second before the start (other scenes)
    FrameTime first;
    FrameTime worst;  // the worst of the first second, by wall time
    std::int32_t worst_t = 0;
    double worst_cpu = 0.0;  // the worst of the first second, by CPU time
    std::vector<double> settled;
};

// Frames from the scene's start through its second second (or its end).
SceneStart measure_start(Show& show, const SceneEntry& scene, const Options& options) {
    SceneStart result;
    const double step = 1000.0 / options.fps;
    std::vector<double> before;
    for (int n = static_cast<int>(options.fps); n > 0; --n) {
        const auto t = static_cast<std::int32_t>(scene.window.start - n * step);
        if (t >= 0) before.push_back(timed_frame(show, t, options).wall);
    }
    result.before = median(before);
    const std::int32_t first_second_end = std::min(scene.window.start + 1000, scene.window.end);
    const std::int32_t second_second_end = std::min(scene.window.start + 2000, scene.window.end);
    for (int n = 0;; ++n) {
        const auto t = static_cast<std::int32_t>(scene.window.start + n * step);
        if (t > second_second_end) break;
        const FrameTime frame = timed_frame(show, t, options);
        if (n == 0) result.first = frame;
        if (t <= first_second_end) {
            if (frame.wall > result.worst.wall) {
                result.worst = frame;
                result.worst_t = t;
            }
            result.worst_cpu = std::max(result.worst_cpu, frame.cpu);
        }
        if (t > first_second_end) result.settled.push_back(frame.wall);
    }
    return result;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, &options)) {
        std::fprintf(stderr, "usage: scene_starts_bench [--size WxH] [--fps N]\n");
        return 2;
    }
    OffscreenGL gl;
    std::string error;
    if (!gl.create(options.width, options.height, &error)) {
        std::fprintf(stderr, "scene_starts_bench: %s\n", error.c_str());
        return 1;
    }
    Clock::time_point start = Clock::now();
    Show show;
    if (!show.create_resources(options.width, options.height, &error)) {
        std::fprintf(stderr, "scene_starts_bench: %s\n", error.c_str());
        return 1;
    }
    show.draw_waiting_frame(options.width, options.height);
    show.init_scenes();
    glFinish();
    std::printf("%dx%d at %.0f fps; start-up (resources, waiting frame, initialisers) %.1f ms\n", options.width,
                options.height, options.fps, ms_since(start));
    std::printf("%-16s %7s %7s %7s %7s %7s %9s %7s\n", "", "before", "first", "", "worst", "in 1 s", "", "median");
    std::printf("%-16s %7s %7s %7s %7s %7s %9s %7s\n", "scene", "wall", "wall", "cpu", "wall", "cpu", "at ms", "2nd s");
    for (const SceneEntry& scene : scene_table) {
        const SceneStart s = measure_start(show, scene, options);
        std::printf("%-16s %7.1f %7.1f %7.1f %7.1f %7.1f %9d %7.1f\n", scene.name, s.before, s.first.wall, s.first.cpu,
                    s.worst.wall, s.worst_cpu, int(s.worst_t), median(s.settled));
    }
    show.release();
    return 0;
}
