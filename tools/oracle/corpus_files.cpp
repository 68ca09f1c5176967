// Modules on the file layout: old versions, unusual header sizes, many
// samples, files cut short, compressed sample data.
#include "tools/oracle/corpus.h"

namespace corpus {

namespace {

xmwriter::Module song() {
    xmwriter::Module m = base(4, 16);
    bed(m);
    const int second = add_pattern(m, 24);
    m.orders = {0, 1, 0};
    for (int r = 0; r < 16; r += 2) put(m, r, 1, {static_cast<std::uint8_t>(A3 + r), r % 4 ? pluck : sweep, 0, 0, 0});
    for (int r = 0; r < 24; r += 3)
        put(m, r, 2, {static_cast<std::uint8_t>(C4 + r), r % 2 ? pad : wobble, 0, 0, 0}, second);
    put(m, 20, 2, {xmwriter::key_off, 0, 0, 0, 0}, second);
    return m;
}

}  // namespace

Entries file_modules() {
    Entries e;
    e.push_back(entry("file_version_0104", song()));
    for (std::uint16_t version : {0x0102, 0x0103}) {
        auto m = song();
        m.version = version;
        e.push_back(entry(version == 0x0102 ? "file_version_0102" : "file_version_0103", m));
    }
    {
        auto m = song();
        m.header_size_field = 300;
        for (auto& p : m.patterns) p.header_size_field = 13;
        for (auto& ins : m.instruments) ins.header_size_field = 300;
        e.push_back(entry("file_header_sizes_larger", m));
    }
    {
        auto m = song();
        for (auto& ins : m.instruments) ins.sample_header_size_field = 44;
        e.push_back(entry("file_sample_header_size_stated_44", m));
    }
    {
        auto m = song();
        xmwriter::Instrument many = m.instruments[lead - 1];
        many.samples.clear();
        for (int k = 0; k < 24; ++k) {
            xmwriter::Sample s = m.instruments[lead - 1].samples[0];
            s.relative_note = static_cast<std::int8_t>(12 - k);
            s.volume = static_cast<std::uint8_t>(20 + k);
            many.samples.push_back(s);
        }
        for (int k = 0; k < 96; ++k) many.keymap[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k / 4);
        m.instruments.push_back(many);
        for (int r = 1; r < 16; r += 2) put(m, r, 3, {static_cast<std::uint8_t>(C4 + (r - 1) * 3), 6, 0, 0, 0});
        e.push_back(entry("file_24_samples", m));
    }
    for (int cut : {400, 1200}) {
        auto bytes = xmwriter::write_xm(song());
        bytes.resize(bytes.size() - static_cast<std::size_t>(cut));
        e.push_back({"file_truncated_" + std::to_string(cut), bytes});
    }
    {
        auto m = song();
        m.instruments[pluck - 1].samples[0].adpcm = true;
        e.push_back(entry("file_adpcm_sample", m));
    }
    return e;
}

}  // namespace corpus
