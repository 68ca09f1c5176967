#pragma once
// xmrender --info: what a module holds and how it plays, one "Key...: value"
// line each, in the manner of openmpt123 --info, then its instruments and
// samples by name.
#include <cstdint>
#include <cstdio>
#include <string>

#include <nolv/xm.hpp>

#include "tools/xmrender/module_names.h"

struct PlayedLength {
    std::int64_t frames = 0;  // until the song repeats, or the 20-minute cap
    std::int32_t rate = 44100;
    int loop_order = -1;  // order position the song comes back to; -1: it does not
};

void print_module_info(std::FILE* out, const std::string& source, std::size_t file_bytes,
                       const nolv::xm::SongInfo& song, const ModuleTexts& texts, const PlayedLength& length);
