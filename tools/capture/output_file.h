#pragma once
// The video file as the capture tool sees it before and after ffmpeg.
#include <string>

// False with a reason when path cannot be created or written (a missing
// folder, no permission). Leaves no new file behind.
bool check_output_file(const std::string& path, std::string* error);
// After a failure: removes path when it is a plain file and says what
// became of it (" (FILE removed)" or " (FILE is incomplete)"), or nothing
// when there is no such file.
std::string discard_output_file(const std::string& path);
