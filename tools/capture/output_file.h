#pragma once
// The video file as the capture tool sees it before and after ffmpeg.
#include <string>

// False with a reason when path cannot be created or written (a missing
// folder, no permission), or already exists and may not be replaced.
// Leaves no new file behind.
bool check_output_file(const std::string& path, bool replace, std::string* error);
// Creates path, empty, unless it exists: the name is then ours and nothing
// made meanwhile is replaced. False with a reason otherwise.
bool reserve_output_file(const std::string& path, std::string* error);
// After a failure: removes path when it is a plain file and says what
// became of it (" (FILE removed)" or " (FILE is incomplete)"), or nothing
// when there is no such file.
std::string discard_output_file(const std::string& path);
