#pragma once
// Ctrl-C or a termination request while the capture runs: it stops at the
// next frame or within a short wait on ffmpeg, stops ffmpeg and removes
// what it had written instead of dying with a file half-written.
// Installs the handlers for SIGINT and SIGTERM.
void catch_interruptions();
// True once one of them has arrived.
bool interrupted();
