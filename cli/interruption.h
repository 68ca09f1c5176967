#pragma once
// Ctrl-C, a termination request or a closed terminal (SIGINT, SIGTERM,
// SIGHUP) while a tool writes its output: the tool notes it, stops at the
// next point where it can (a frame, a wait on ffmpeg, a stretch of sound)
// and removes what it had written instead of dying with a file
// half-written.
// Installs the handlers for the three signals; SIGHUP stays ignored when it
// came so (nohup).
void catch_interruptions();
// True once one of them has arrived.
bool interrupted();
