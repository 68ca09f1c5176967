#pragma once
// The stills sink: DIR/frame-MS.png of the first frame whose show time is
// at or after each MS asked for.
#include <cstdint>
#include <string>
#include <vector>

#include "cli/console.h"
#include "tools/capture/frame_loop.h"

class StillWriter : public FrameSink {
public:
    // times ascending; dir must exist and be writable; frames at fps; a
    // line on console for each still written.
    StillWriter(std::vector<std::int32_t> times, std::string dir, FrameRate fps, Console console = Console());

    bool claim(std::int64_t frame, std::int32_t t) override;
    bool take(std::int64_t frame, std::int32_t t, const std::uint8_t* rgba, int width, int height,
              std::string* error) override;
    bool finished() const override { return claimed_ >= times_.size(); }
    std::int64_t next_wanted(std::int64_t frame) const override;

    // Without replace, a still fails (EEXIST) rather than replace a file
    // that appeared under its name meanwhile.
    void set_replace(bool replace) { replace_ = replace; }
    std::string path_for(std::int32_t ms) const;
    // False with a reason when one of the stills is there already.
    bool check_none_exists(std::string* error) const;
    // Removes what killed runs left beside the stills (cli/temporary_file.h);
    // the names removed.
    std::vector<std::string> remove_leftovers() const;

private:
    std::vector<std::int32_t> times_;
    std::string dir_;
    FrameRate fps_;
    Console console_;
    std::size_t claimed_ = 0;  // first time no frame has been claimed for yet
    std::size_t next_ = 0;     // first time not yet written
    bool replace_ = true;
};

// False with a reason when dir is not a folder the tool can write into.
bool check_output_dir(const std::string& dir, std::string* error);
