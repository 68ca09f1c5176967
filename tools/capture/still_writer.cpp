#include "tools/capture/still_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "cli/console.h"
#include "cli/temporary_file.h"
#include "platform/png_writer.h"

StillWriter::StillWriter(std::vector<std::int32_t> times, std::string dir, FrameRate fps, Console console)
    : times_(std::move(times)), dir_(std::move(dir)), fps_(fps), console_(console) {}

std::int64_t StillWriter::next_wanted(std::int64_t frame) const {
    if (finished()) return frame;
    return std::max(frame, first_frame_at(times_[claimed_], fps_));
}

bool StillWriter::claim(std::int64_t, std::int32_t t) {
    if (finished() || times_[claimed_] > t) return false;
    // One frame may answer several requests that fall between two frames.
    while (!finished() && times_[claimed_] <= t) ++claimed_;
    return true;
}

std::string StillWriter::path_for(std::int32_t ms) const { return dir_ + "/frame-" + std::to_string(ms) + ".png"; }

bool StillWriter::check_none_exists(std::string* error) const {
    for (const std::int32_t ms : times_) {
        struct stat info {};
        const std::string path = path_for(ms);
        if (lstat(path.c_str(), &info) == 0) {
            if (error) *error = path + " already exists (-y replaces it)";
            return false;
        }
    }
    return true;
}

bool StillWriter::take(std::int64_t frame, std::int32_t t, const std::uint8_t* rgba, int width, int height,
                       std::string* error) {
    for (; next_ < claimed_ && times_[next_] <= t; ++next_) {
        // Written under a temporary name and renamed: an interrupted or
        // failed run never leaves a truncated still under the final name.
        const std::string path = path_for(times_[next_]);
        const std::string target = link_target(path);  // a link stays a link
        TemporaryBeside file;
        if (!file.create_file(target)) {
            if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
            return false;
        }
        const std::string& temporary = file.path();
        if (!write_png(temporary, width, height, rgba, RowOrder::BOTTOM_UP, error)) {
            unlink(temporary.c_str());
            // The reason names the still, not its temporary name.
            const std::size_t at = error ? error->find(temporary) : std::string::npos;
            if (at != std::string::npos) error->replace(at, temporary.size(), path);
            return false;
        }
        if (name_output(temporary, target, replace_) != 0) {
            if (error)
                *error = errno == EEXIST ? path + " already exists (-y replaces it)"
                                         : "cannot name " + path + ": " + std::strerror(errno);
            unlink(temporary.c_str());
            return false;
        }
        console_.progress("capture: frame %lld at %d ms -> %s\n", static_cast<long long>(frame), int(t), path.c_str());
    }
    return true;
}

std::vector<std::string> StillWriter::remove_leftovers() const {
    std::vector<std::string> removed;
    for (const std::int32_t ms : times_)
        for (std::string& name : remove_leftover_files(link_target(path_for(ms)))) removed.push_back(std::move(name));
    return removed;
}

bool check_output_dir(const std::string& dir, std::string* error) {
    struct stat info {};
    if (stat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        if (error) *error = "the still folder " + dir + " does not exist";
        return false;
    }
    if (access(dir.c_str(), W_OK | X_OK) != 0) {
        if (error) *error = "cannot write into the still folder " + dir;
        return false;
    }
    return true;
}
