#include "tools/capture/parallel_capture.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "cli/console.h"
#include "platform/offscreen_gl.h"
#include "tools/capture/capture_music.h"
#include "tools/capture/capture_options.h"
#include "tools/capture/ffmpeg_process.h"
#include "tools/capture/frame_loop.h"
#include "cli/interruption.h"
#include "tools/capture/job_board.h"
#include "tools/capture/output_file.h"
#include "tools/capture/output_frame.h"
#include "tools/capture/piece_sink.h"
#include "tools/capture/pieces_folder.h"
#include "tools/capture/usable_cpus.h"

namespace {
constexpr const char* program = "nolvemarisca-capture";
// One worker's renderer keeps about one thread busy: the geometry of the
// heavy scenes runs on the worker's own thread, and a second rasterising
// thread gains less than another worker does. The whole show on 15 cores
// (bench/capture/measure.sh): 7 workers of 2 threads 170-181 s, 14 of 1
// 137-143 s, 15 of 1 149 s. One core is left to the encoders and to us.
constexpr int useful_renderer_threads = 1;
constexpr int cores_kept = 1;

// The CPUs this process may use, not the machine's: see usable_cpus.h.
int cores() { return usable_cpus(); }

// --- the workers --------------------------------------------------------

int run_worker(const CaptureOptions& options, const VideoRequest& request, JobBoard& board, int worker,
               const PiecePlan& plan, const std::string& dir, int threads) {
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    std::string error;
    const CaptureLayout layout = capture_layout(options.width, options.height, options.supersample);
    OffscreenGL gl;
    if (!create_drawing_context(gl, layout, &error)) {
        board.fail(worker, error);
        return exit_failure;
    }
    // The overlay shows the song's position, so it needs the song.
    CaptureMusic music;
    const bool with_music = options.audio && options.overlay;
    if (with_music && !music.load(&error)) {
        board.fail(worker, error);
        return exit_failure;
    }
    PieceSink sink(board, worker, plan, request, dir);
    FrameLoopSettings settings;
    settings.fps = options.fps;
    settings.overlay = options.overlay;
    settings.fast_warm_up = !options.full_warm_up;
    settings.progress = false;
    settings.music = with_music ? &music : nullptr;
    settings.warm_up_threads = threads;
    settings.pixel_scale = drawing_pixel_scale(layout);
    OutputFrameSink output(layout, sink);
    if (!run_frame_loop(gl, settings, output, &error) || !sink.ok(&error)) {
        sink.abort();
        board.fail(worker, error);
        return exit_failure;
    }
    return exit_success;
}

// A forked worker never returns into the caller's code: it ends here.
[[noreturn]] void worker_process(const CaptureOptions& options, const VideoRequest& request, JobBoard& board,
                                 int worker, const PiecePlan& plan, const std::string& dir, int threads, pid_t parent) {
    // A capture that dies without stopping its workers ends them anyway.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(exit_failure);
    const int status = run_worker(options, request, board, worker, plan, dir, threads);
    std::fflush(nullptr);
    _exit(status);
}

// --- the sound track ----------------------------------------------------

// The sound of the span alone, encoded as a serial capture encodes it.
std::vector<std::string> sound_arguments(const VideoRequest& r, const std::string& path) {
    std::vector<std::string> a = {"ffmpeg",
                                  "-hide_banner",
                                  "-nostdin",
                                  "-nostats",
                                  "-loglevel",
                                  "error",
                                  "-y",
                                  "-xerror",
                                  "-probesize",
                                  "32",
                                  "-analyzeduration",
                                  "0",
                                  "-f",
                                  "s16le",
                                  "-ar",
                                  std::to_string(capture_audio_rate),
                                  "-ac",
                                  "2",
                                  "-i",
                                  "pipe:0"};
    if (r.container == VideoContainer::mp4)
        a.insert(a.end(), {"-c:a", "aac", "-b:a", "192k", "-f", "mp4"});
    else
        a.insert(a.end(), {"-c:a", "flac", "-f", "matroska"});
    a.push_back("file:" + path);
    return a;
}

std::string sound_path(const std::string& dir, VideoContainer container) {
    return dir + (container == VideoContainer::mp4 ? "/sound.m4a" : "/sound.mka");
}

// The song pulled as the frame loop pulls it, from the show's first frame;
// the audio of the span's frames goes to ffmpeg.
bool render_sound(const VideoRequest& request, const VideoSpan& span, const std::string& path, std::string* error) {
    CaptureMusic music;
    if (!music.load(error)) return false;
    if (!music.start()) {
        if (error) *error = "cannot start the song";
        return false;
    }
    FfmpegProcess ffmpeg;
    if (!ffmpeg.start(sound_arguments(request, path), false, error)) return false;
    std::vector<std::int16_t> samples;
    for (std::int64_t frame = 0; frame < span.end_frame; ++frame) {
        if (interrupted()) {
            ffmpeg.abort();
            if (error) *error = "interrupted";
            return false;
        }
        const std::int64_t begin = audio_frame_at(frame, span.fps);
        const std::int64_t end = audio_frame_at(frame + 1, span.fps);
        music.pull_until(end);
        if (frame < span.first_frame) {
            music.forget_before(end);
            continue;
        }
        if (!music.take(begin, end - begin, samples) ||
            !ffmpeg.write_video(reinterpret_cast<const std::uint8_t*>(samples.data()),
                                samples.size() * sizeof(std::int16_t), error)) {
            ffmpeg.abort();
            if (error && error->empty()) *error = "the music was not rendered";
            return false;
        }
    }
    if (!ffmpeg.finish(error)) return false;
    return true;
}

// --- joining ------------------------------------------------------------

std::vector<std::string> join_arguments(const VideoRequest& r, const std::string& list, const std::string& sound) {
    std::vector<std::string> a = {"ffmpeg", "-hide_banner", "-nostdin", "-nostats", "-loglevel", "error",
                                  "-y",     "-xerror",      "-f",       "concat",   "-safe",     "0",
                                  "-i",     "file:" + list};
    if (r.audio) a.insert(a.end(), {"-i", "file:" + sound});
    a.insert(a.end(), {"-map", "0:v"});
    if (r.audio) a.insert(a.end(), {"-map", "1:a"});
    a.insert(a.end(), {"-c", "copy"});
    if (r.container == VideoContainer::mp4) a.insert(a.end(), {"-movflags", "+faststart"});
    a.insert(a.end(), {"-f", r.container == VideoContainer::mp4 ? "mp4" : "matroska", "file:" + r.path});
    return a;
}

bool join_pieces(const VideoRequest& request, const PiecePlan& plan, const std::string& dir, std::string* error) {
    const std::string list = dir + "/pieces.txt";
    {
        std::ofstream out(list);
        // Names in the list are taken relative to the list's folder.
        for (int piece = 0; piece < plan.count(); ++piece)
            out << "file '" << piece_path(".", piece, request.container).substr(2) << "'\n";
        if (!out.flush()) {
            if (error) *error = "cannot write the list of pieces in " + dir;
            return false;
        }
    }
    FfmpegProcess ffmpeg;
    if (!ffmpeg.start(join_arguments(request, list, sound_path(dir, request.container)), false, error)) return false;
    return ffmpeg.finish(error);
}

// --- the workers from outside -------------------------------------------

class Workers {
public:
    // The clock of the progress lines starts here, before the workers do.
    Workers(JobBoard& board, std::int64_t total, Console console)
        : board_(board), total_(total), console_(console), started_(std::chrono::steady_clock::now()) {}

    void add(pid_t pid) { pids_.push_back(pid); }

    // Waits until every worker has ended; stops them all at once with
    // stop_now, else once one fails or the capture is interrupted. True
    // when all of them succeeded.
    bool wait(bool stop_now, std::string* error) {
        const auto started = started_;
        auto last_report = started;
        std::vector<bool> running(pids_.size(), true);
        std::size_t left = pids_.size();
        bool stopping = stop_now;
        while (left > 0) {
            if (!stopping && interrupted()) {
                if (error) *error = "interrupted";
                stopping = true;
            }
            for (std::size_t i = 0; i < pids_.size(); ++i) {
                if (!running[i]) continue;
                int status = 0;
                if (waitpid(pids_[i], &status, WNOHANG) != pids_[i]) continue;
                running[i] = false;
                --left;
                if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
                if (!stopping && error) *error = cause(int(i), status);
                stopping = true;
            }
            if (stopping) stop(running);
            if (left == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const auto now = std::chrono::steady_clock::now();
            if (now - last_report >= std::chrono::seconds(2)) {
                last_report = now;
                report(std::chrono::duration<double>(now - started).count(), false);
            }
        }
        if (!stopping) report(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), true);
        return !stopping;
    }

private:
    std::string cause(int worker, int status) const {
        std::string failure = board_.failure_of(worker);
        if (!failure.empty()) return failure;
        if (WIFSIGNALED(status))
            return "worker " + std::to_string(worker + 1) + " was killed by signal " + std::to_string(WTERMSIG(status));
        return "worker " + std::to_string(worker + 1) + " failed (exit status " + std::to_string(WEXITSTATUS(status)) +
               ")";
    }

    void stop(const std::vector<bool>& running) {
        for (std::size_t i = 0; i < pids_.size(); ++i)
            if (running[i]) kill(pids_[i], SIGTERM);
    }

    void report(double wall, bool last) const {
        const std::int64_t done = board_.frames_done();
        const double rate = wall > 0 ? double(done) / wall : 0.0;
        const double left = rate > 0 ? double(total_ - done) / rate : 0.0;
        const int shown = int(last ? wall : left);
        console_.progress("capture: frame %lld of %lld by %zu workers, %.1f frames/s, %s %d:%02d\n",
                          static_cast<long long>(done), static_cast<long long>(total_), pids_.size(), rate,
                          last ? "took" : "ETA", shown / 60, shown % 60);
    }

    JobBoard& board_;
    std::int64_t total_;
    Console console_;
    std::vector<pid_t> pids_;
    std::chrono::steady_clock::time_point started_;
};

int fail(const std::string& what) { return report_failure(program, what); }
}  // namespace

int default_jobs(const VideoSpan& span) {
    const std::int64_t tens_of_seconds = (span.end_frame - span.first_frame) / frames_in_seconds(span.fps, 10);
    const int by_machine = std::max(1, cores() / useful_renderer_threads - cores_kept);
    return int(std::clamp<std::int64_t>(tens_of_seconds, 1, std::min(by_machine, JobBoard::max_workers)));
}

int threads_per_job(int jobs) { return std::max(1, cores() / std::max(1, jobs)); }

int capture_in_parallel(const CaptureOptions& options, const VideoRequest& video, const VideoSpan& span, int jobs) {
    std::string error;
    PiecesFolder folder;
    if (!folder.create(options.output, &error)) return fail(error);
    OutputFile output;
    if (!output.open(options.output, options.replace, &error)) return fail(error);
    VideoRequest request = video;
    request.path = output.writing_path();
    JobBoard* board = create_job_board();
    if (board == nullptr) return fail("cannot share memory with the workers");
    const PiecePlan plan = plan_pieces(span.first_frame, span.end_frame, span.fps, jobs);
    jobs = std::min(jobs, plan.count());
    const int threads = threads_per_job(jobs);

    std::fflush(nullptr);  // nothing buffered is written twice
    const Console console(options.quiet);
    Workers workers(*board, span.end_frame - span.first_frame, console);
    const pid_t parent = getpid();
    bool started = true;
    for (int worker = 0; worker < jobs && started; ++worker) {
        const pid_t pid = fork();
        if (pid == 0) worker_process(options, request, *board, worker, plan, folder.path(), threads, parent);
        if (pid < 0) {
            error = std::string("cannot start a worker: ") + std::strerror(errno);
            started = false;
            break;
        }
        workers.add(pid);
    }
    console.progress("capture: %s: %d workers with %d renderer threads each, %d pieces\n", options.output.c_str(), jobs,
                     threads, plan.count());

    std::string sound_error;
    const bool sound = !started || !request.audio ||
                       render_sound(request, span, sound_path(folder.path(), request.container), &sound_error);
    std::string worker_error;
    const bool drawn = workers.wait(!sound || !started, &worker_error) && started && sound;
    if (!started)
        worker_error = error;
    else if (!sound)
        worker_error = sound_error;
    const bool joined = drawn && join_pieces(request, plan, folder.path(), &worker_error);
    destroy_job_board(board);
    folder.remove();
    if (!joined) return fail(worker_error + output.discard());
    if (!output.commit(&error)) return fail(error + output.discard());
    return exit_success;
}
