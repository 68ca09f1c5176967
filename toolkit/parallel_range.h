#pragma once
// Work that splits into independent pieces, spread over helper threads
// when some have been started (the capture tool's warm-up does), else run
// on the calling thread. The pieces must not depend on each other: each
// runs the same code on its own share, so the results are the same however
// the range is split.

// body(context, begin, end) over [0, count), in pieces; returns when all
// are done. Each thread takes pieces one at a time while some are left, so
// threads kept from a core by other work hold the others up little.
void parallel_range(int count, void (*body)(void* context, int begin, int end), void* context);

// Helper threads beside the caller's: threads - 1 of them (none for 1 or
// less). Call from one thread, not while parallel_range runs.
void start_parallel_helpers(int threads);
void stop_parallel_helpers();
