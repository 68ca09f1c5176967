#pragma once
// Starts a program as a child tied to the thread that starts it: the child
// gets SIGKILL the moment that thread's process ends in any way (SIGKILL
// included), so no encoder outlives the capture that fed it. It runs in a
// process group of its own, so Ctrl-C at the terminal reaches only the
// capture, which then ends the child itself. Never through a shell.
//
// The tie is to the starting thread (PR_SET_PDEATHSIG): start children from
// a thread that lives as long as they should.
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// The program's path: name itself when it holds a "/", else the first
// executable file of that name on PATH; "" when there is none.
std::string find_on_path(const std::string& name);

// Runs arguments[0] (looked up on PATH) with arguments, each (from, to) of
// descriptors duplicated onto to first. The child's pid, or -1 with
// *error_number set (ENOENT when the program is not on PATH, or why it
// could not be run).
pid_t start_tied_child(const std::vector<std::string>& arguments, const std::vector<std::pair<int, int>>& descriptors,
                       int* error_number);
