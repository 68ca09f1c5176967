#pragma once
// The show's music: the XM player on the sound card.
#include <memory>

#include "shell/show_music.h"

std::unique_ptr<ShowMusic> make_player_music();
