#include "shell/player_music.h"

#include "platform/sdl_audio.h"
#include "shell/live_music.h"

std::unique_ptr<ShowMusic> make_player_music() {
    return std::make_unique<LiveMusic>(std::make_unique<SdlWaveOut>(),
                                       ". Uncheck Music (or start with --no-music) to run the show without sound.");
}
