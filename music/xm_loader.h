#pragma once
// The XM module loader: reads an extended module through a stream
// (music/stream.h) into an XmSong, and releases songs. A song is only data:
// freeing it never touches playback, so whoever plays it stops first.
#include <cstddef>
#include <string>

#include "music/xm_song.h"

namespace nolv::xm::detail {

struct ModuleStream;

// Loads the module from an open stream (the caller closes it). None on
// failure, with the reason in *error when error is given. A song that loads
// with something mended (a file that ends inside its instruments or sample
// data: what is there is kept, the rest is silent) says what in *warning,
// which is "" otherwise.
XmSong* xm_load_stream(ModuleStream* stream, std::string* error, std::string* warning = nullptr);
// The same from a block of memory (read during the call only) or a file
// (music/stream.h says which files are read); for a file *error is
// "PATH: REASON", and *unreadable, when given, tells whether the file
// itself could not be read.
XmSong* xm_load_memory(const void* data, std::size_t size, std::string* error, std::string* warning = nullptr);
XmSong* xm_load_file(const char* path, std::string* error, std::string* warning = nullptr, bool* unreadable = nullptr);

// Frees every sample, instrument and pattern the loader made and the song
// record. False when song is none.
bool xm_free(XmSong* song);

}  // namespace nolv::xm::detail
