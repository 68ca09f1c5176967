#include "tools/composer/score.h"

#include <utility>

namespace composer {

Score::Score(SongLayout layout) : layout_(std::move(layout)) {
    for (const OrderSlot& slot : layout_.orders)
        patterns_.push_back(xmwriter::make_pattern(slot.stored_rows, song_channels));
}

xmwriter::Cell* Score::at(int song_row, int channel) {
    if (channel < 0 || channel >= song_channels) return nullptr;
    for (std::size_t i = 0; i < layout_.orders.size(); ++i) {
        const OrderSlot& slot = layout_.orders[i];
        int local = song_row - slot.start_row;
        if (local < 0 || local >= slot.played_rows) continue;
        if (slot.loop_rows > 0 && local >= slot.loop_rows) {
            if (local < 2 * slot.loop_rows) return nullptr;  // the repeat
            local -= slot.loop_rows;
        }
        return &patterns_[i].at(local, channel);
    }
    return nullptr;
}

void Score::note(int song_row, int channel, int pitch, int instrument, int volume, std::uint8_t effect,
                 std::uint8_t param) {
    xmwriter::Cell* c = at(song_row, channel);
    if (c == nullptr) return;
    c->note = xm_note(pitch);
    c->instrument = static_cast<std::uint8_t>(instrument);
    c->volume = volume >= 0 ? vol::set(volume) : 0;
    c->effect = effect;
    c->param = param;
}

void Score::key_off(int song_row, int channel) {
    xmwriter::Cell* c = at(song_row, channel);
    if (c == nullptr || c->note != 0) return;  // a new note already ends the old one
    c->note = xmwriter::key_off;
}

void Score::effect(int song_row, int channel, std::uint8_t effect, std::uint8_t param) {
    xmwriter::Cell* c = at(song_row, channel);
    if (c == nullptr) return;
    c->effect = effect;
    c->param = param;
}

void Score::volume(int song_row, int channel, std::uint8_t volume_byte) {
    xmwriter::Cell* c = at(song_row, channel);
    if (c == nullptr) return;
    c->volume = volume_byte;
}

int Score::control(const std::vector<int>& song_rows, const std::vector<std::uint8_t>& effects,
                   const std::vector<std::uint8_t>& params) {
    for (int ch = song_channels - 1; ch >= 0; --ch) {
        bool free = true;
        for (int row : song_rows) {
            const xmwriter::Cell* c = at(row, ch);
            free = free && c != nullptr && c->effect == 0 && c->param == 0;
        }
        if (!free) continue;
        for (std::size_t i = 0; i < song_rows.size(); ++i) effect(song_rows[i], ch, effects[i], params[i]);
        return ch;
    }
    return -1;
}

}  // namespace composer
