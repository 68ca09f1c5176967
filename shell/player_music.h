#pragma once
// The show's music: the XM player on the sound card, owned by the object
// make_player_music returns (no instance of its own elsewhere).
#include <memory>

#include "shell/show_music.h"

std::unique_ptr<ShowMusic> make_player_music();
