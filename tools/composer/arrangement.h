#pragma once
// The song section by section, following the show: pads and bells under the
// title, the beat with the tumbling solids, a driving middle, a lift at the
// streak flow and the trees, a sparse breakdown for the fractals and a last
// build under the red swarm that ends in one decaying chord.
#include "tools/composer/score.h"

namespace composer {

// Writes every part and the song-steering effects (global volume, the
// pattern break, the pattern loop) into the score.
void arrange_song(Score& score);

}  // namespace composer
