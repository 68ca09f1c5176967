#include "tools/composer/compose_song.h"

#include "tools/composer/arrangement.h"
#include "tools/composer/instrument_set.h"
#include "tools/composer/score.h"
#include "tools/composer/song_layout.h"
#include "tools/composer/song_timing.h"

namespace composer {

xmwriter::Module compose_song() {
    Score score(make_song_layout());
    arrange_song(score);

    xmwriter::Module m;
    m.name = "nolvemarisca";
    m.tracker_name = "nolv-composer";
    m.channel_count = song_channels;
    m.default_tempo = song_speed;
    m.default_bpm = song_bpm;
    m.flags = 1;  // linear frequency table
    m.restart_position = 0;
    for (std::size_t i = 0; i < score.layout().orders.size(); ++i) m.orders.push_back(static_cast<std::uint8_t>(i));
    m.patterns = score.take_patterns();
    // Spare slots after the played ones, kept empty so the order list can
    // grow without renumbering.
    while (m.patterns.size() < static_cast<std::size_t>(song_patterns))
        m.patterns.push_back(xmwriter::make_pattern(64, song_channels));
    m.instruments = make_instruments();
    return m;
}

}  // namespace composer
