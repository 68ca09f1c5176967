#include "shell/show_music.h"

// The player the program uses. The XM player plugs in here.
std::unique_ptr<ShowMusic> make_show_music() { return std::make_unique<NullShowMusic>(); }
