#include "tools/xmrender/module_info.h"

namespace {

// "Key.........: " padded with dots to one width, as openmpt123 does.
void line(std::FILE* out, const char* key, const std::string& value) {
    std::string padded = key;
    while (padded.size() < 12) padded += '.';
    std::fprintf(out, "%s: %s\n", padded.c_str(), value.c_str());
}

std::string duration(std::int64_t frames, std::int32_t rate) {
    const std::int64_t ms = frames * 1000 / rate;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%03lld", static_cast<long long>(ms / 60000),
                  static_cast<long long>(ms / 1000 % 60), static_cast<long long>(ms % 1000));
    return text;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

std::string loop_text(const nolv::xm::SongInfo& song, const PlayedLength& length) {
    if (length.loop_order < 0) return "not within 20 minutes";
    std::string text = "yes, back to order " + std::to_string(length.loop_order);
    if (length.loop_order == song.restart_order) text += " (the restart position)";
    return text;
}

void print_instruments(std::FILE* out, const ModuleTexts& texts) {
    int samples = 0;
    for (const InstrumentText& instrument : texts.instruments) samples += int(instrument.samples.size());
    line(out, "Samples", std::to_string(samples));
    for (std::size_t i = 0; i < texts.instruments.size(); ++i) {
        const InstrumentText& instrument = texts.instruments[i];
        std::fprintf(out, "  %02zu %-24s", i + 1, quoted(instrument.name).c_str());
        for (std::size_t s = 0; s < instrument.samples.size(); ++s)
            std::fprintf(out, "%s%s", s == 0 ? " " : ", ", quoted(instrument.samples[s].name).c_str());
        std::fputc('\n', out);
    }
    if (!texts.complete)
        std::fprintf(out, texts.version == 0x0104 ? "  (the file ends before the last instrument's names)\n"
                                                  : "  (names are read from version 1.04 files only)\n");
}

}  // namespace

void print_module_info(std::FILE* out, const std::string& source, std::size_t file_bytes,
                       const nolv::xm::SongInfo& song, const ModuleTexts& texts, const PlayedLength& length) {
    char version[16];
    std::snprintf(version, sizeof version, "%d.%02x", texts.version >> 8, texts.version & 0xFF);
    line(out, "Filename", source);
    line(out, "Size", std::to_string(file_bytes) + " bytes");
    line(out, "Type", std::string("xm (FastTracker 2 extended module, version ") + version + ")");
    line(out, "Tracker", texts.tracker);
    line(out, "Title", texts.title);
    line(out, "Duration", duration(length.frames, length.rate));
    line(out, "Loops", loop_text(song, length));
    line(out, "Channels", std::to_string(song.channels));
    line(out, "Orders", std::to_string(song.orders) + ", restart at " + std::to_string(song.restart_order));
    line(out, "Patterns", std::to_string(song.patterns));
    line(out, "Frequencies", song.linear_frequencies ? "linear" : "Amiga");
    line(out, "Tempo",
         std::to_string(song.initial_speed) + " ticks a row, " + std::to_string(song.initial_bpm) + " BPM");
    line(out, "Instruments", std::to_string(song.instruments.size()));
    print_instruments(out, texts);
}
