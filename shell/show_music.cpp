#include "shell/show_music.h"

#include "shell/player_music.h"

// The player the program uses: the show's own XM player on the sound card.
std::unique_ptr<ShowMusic> make_show_music() { return make_player_music(); }
