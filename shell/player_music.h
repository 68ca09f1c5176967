#pragma once
// The show's music on the sound card: the embedded song played live through
// SDL by the object make_player_music returns (shell/live_music.h).
#include <memory>

#include "shell/show_music.h"

std::unique_ptr<ShowMusic> make_player_music();
