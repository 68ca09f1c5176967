#pragma once
// A file written under a temporary name beside its target and renamed over
// it when complete, so that a failed or interrupted run never leaves a
// half-written file under the name asked for, nor touches a file it did not
// write.
#include <string>

// Makes an empty hidden file beside target (".NAME.XXXXXX", as rsync does)
// with the mode target has, or a new file's mode (0666 less the umask);
// its name, or "" with errno set.
std::string create_temporary_beside(const std::string& target);
