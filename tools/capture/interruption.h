#pragma once
// Ctrl-C or a termination request while a video is being made: the capture
// stops at the next frame, stops ffmpeg and removes the unfinished file
// instead of dying with it half-written.
// Installs the handlers for SIGINT and SIGTERM.
void catch_interruptions();
// True once one of them has arrived.
bool interrupted();
