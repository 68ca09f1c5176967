// nolvemarisca-capture: the show drawn offscreen on a virtual frame clock,
// to a video with its music through ffmpeg, or chosen frames as PNG stills.
#include <csignal>
#include <cstdio>
#include <string>

#include "cli/console.h"
#include "platform/font_source.h"
#include "platform/offscreen_gl.h"
#include "tools/capture/capture_music.h"
#include "tools/capture/capture_options.h"
#include "tools/capture/ffmpeg_process.h"
#include "tools/capture/frame_loop.h"
#include "cli/interruption.h"
#include "tools/capture/output_file.h"
#include "tools/capture/output_frame.h"
#include "tools/capture/parallel_capture.h"
#include "tools/capture/pieces_folder.h"
#include "tools/capture/still_writer.h"
#include "tools/capture/video_format.h"
#include "tools/capture/video_writer.h"
#include "toolkit/pixel_size.h"

namespace {
constexpr const char* program = "nolvemarisca-capture";

int fail(const std::string& what) { return report_failure(program, what); }

void report_removed(const Console& console, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        console.progress("capture: removed %s, left by a capture that was killed\n", name.c_str());
}

FrameLoopSettings loop_settings(const CaptureOptions& options) {
    FrameLoopSettings settings;
    settings.fps = options.fps;
    settings.overlay = options.overlay;
    settings.fast_warm_up = !options.full_warm_up;
    settings.console = Console(options.quiet);
    return settings;
}

int capture_stills(const CaptureOptions& options) {
    std::string error;
    if (!check_output_dir(options.png_dir, &error)) return fail(error);
    const Console console(options.quiet);
    StillWriter stills(options.png_at, options.png_dir, options.fps, console);
    stills.set_replace(options.replace);
    if (!options.replace && !stills.check_none_exists(&error)) return fail(error);
    report_removed(console, stills.remove_leftovers());
    const std::int32_t last = last_frame_time_ms(options.fps);
    if (options.png_at.back() > last)
        return fail("no frame at or after " + std::to_string(options.png_at.back()) + " ms: at " +
                    frame_rate_text(options.fps) + " fps the show's last frame is at " + std::to_string(last) + " ms");
    console.progress("%s\n", describe_show_fonts().c_str());
    const CaptureLayout layout = capture_layout(options.width, options.height, options.supersample);
    OffscreenGL gl;
    if (!create_drawing_context(gl, layout, &error)) return fail(error);
    OutputFrameSink output(layout, stills);
    FrameLoopSettings settings = loop_settings(options);
    settings.pixel_scale = drawing_pixel_scale(layout);
    if (!run_frame_loop(gl, settings, output, &error)) return fail(error);
    return 0;
}

// ffmpeg's words name the file it wrote: say the output's name instead.
std::string naming_output(std::string text, const OutputFile& output, const std::string& name) {
    const std::string& writing = output.writing_path();
    if (writing.empty() || writing == name) return text;
    for (std::size_t at = text.find(writing); at != std::string::npos; at = text.find(writing, at + name.size()))
        text.replace(at, writing.size(), name);
    return text;
}

int capture_video(const CaptureOptions& options) {
    std::string error;
    const Console console(options.quiet);
    VideoRequest request;
    request.width = options.width;
    request.height = options.height;
    request.fps = options.fps;
    request.audio = options.audio;
    request.crf = options.crf;
    if (!choose_container(options.output, request.width, request.height, &request.container, &error) ||
        !check_output_file(options.output, options.replace, &error))
        return fail(error);
    const VideoSpan span = video_span(options.from_ms, options.to_ms, options.fps);
    if (span.first_frame >= span.end_frame)
        return fail("no frame falls between " + std::to_string(options.from_ms) + " and " +
                    std::to_string(options.to_ms) + " ms at " + frame_rate_text(options.fps) + " fps");
    report_removed(console, remove_capture_leftovers(options.output));

    console.progress("%s\n", describe_show_fonts().c_str());
    const int jobs = options.jobs > 0 ? options.jobs : default_jobs(span);
    if (jobs > 1) return capture_in_parallel(options, request, span, jobs);
    const CaptureLayout layout = capture_layout(options.width, options.height, options.supersample);
    OffscreenGL gl;
    if (!create_drawing_context(gl, layout, &error)) return fail(error);
    CaptureMusic music;
    if (options.audio && !music.load(&error)) return fail(error);
    OutputFile video_file;
    if (!video_file.open(options.output, options.replace, &error)) return fail(error);
    request.path = video_file.writing_path();
    FfmpegProcess ffmpeg;
    if (!ffmpeg.start(ffmpeg_arguments(request), request.audio, &error)) return fail(error + video_file.discard());

    VideoWriter writer(ffmpeg, options.audio ? &music : nullptr, span, request.path, console);
    FrameLoopSettings settings = loop_settings(options);
    settings.progress = false;
    settings.music = options.audio ? &music : nullptr;
    settings.pixel_scale = drawing_pixel_scale(layout);
    OutputFrameSink output(layout, writer);
    if (!run_frame_loop(gl, settings, output, &error)) {
        ffmpeg.abort();
        return fail(naming_output(error, video_file, options.output) + video_file.discard());
    }
    if (!ffmpeg.finish(&error)) return fail(naming_output(error, video_file, options.output) + video_file.discard());
    writer.report_done();
    if (!video_file.commit(&error)) return fail(error + video_file.discard());
    console.progress("capture: %s: %lld frames at %s fps, %lld audio frames at %d Hz\n", options.output.c_str(),
                     static_cast<long long>(writer.frames_written()), frame_rate_text(options.fps).c_str(),
                     static_cast<long long>(writer.audio_frames_written()), capture_audio_rate);
    return exit_success;
}
}  // namespace

int main(int argc, char** argv) {
    CaptureOptions options;
    std::string error;
    if (!parse_capture_options(argc, argv, options, &error)) return report_usage_error(program, error);
    if (options.help) {
        std::fputs(capture_usage(), stdout);
        return exit_success;
    }
    // From here on a signal ends the run at its next step, with one line.
    catch_interruptions();
    // A vanished ffmpeg shows as a write error on its pipe, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    if (options.version) {
        print_version(program);
        if (!options.quiet) std::printf("%s\n", describe_show_fonts().c_str());
        return exit_success;
    }
    return options.output.empty() ? capture_stills(options) : capture_video(options);
}
