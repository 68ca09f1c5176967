#pragma once
// A video made by several worker processes at once. The span is cut into
// pieces on frame boundaries; each worker (forked before anything else is
// set up, with its own offscreen context and its share of the software
// renderer's threads) takes the next piece left, warms up fast to it and
// writes it through an ffmpeg of its own. Meanwhile the sound track of the
// whole span is rendered once, as a serial capture renders it. At the end
// ffmpeg's concat demuxer joins the pieces and the sound without encoding
// anything again: the frames and the samples are those of a serial capture.
#include <string>

#include "tools/capture/video_format.h"
#include "tools/capture/video_writer.h"

struct CaptureOptions;

// How many workers a span takes by default: the CPUs this process may use
// divided by the threads the renderer puts to use in one worker, no more
// than one per ten seconds of show, at least one.
int default_jobs(const VideoSpan& span);
// Renderer threads for each of jobs workers: the cores shared out, at
// least one.
int threads_per_job(int jobs);

// Writes options.output (request gives its size, rate and codecs) with
// jobs workers; the exit status, after one line on stderr naming the cause
// when it fails (every worker is then stopped, and the pieces and the
// unfinished output are removed).
int capture_in_parallel(const CaptureOptions& options, const VideoRequest& request, const VideoSpan& span, int jobs);
