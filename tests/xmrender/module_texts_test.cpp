// The names --info shows, read from the module's bytes.
#include "tools/xmrender/module_names.h"
#include "tools/xmwriter/xm_writer.h"

#include <gtest/gtest.h>

namespace {

xmwriter::Module named_module() {
    xmwriter::Module m;
    m.name = "first song";
    m.tracker_name = "Some Tracker 1.0";
    m.orders = {0};
    m.patterns = {xmwriter::make_pattern(4, 4)};
    m.patterns[0].at(1, 2) = {49, 1, 0, 0, 0};
    xmwriter::Instrument lead;
    lead.name = "lead";
    xmwriter::Sample low, high;
    low.name = "lead low";
    low.pcm = std::vector<std::int16_t>(100, 5);
    high.name = "lead high\x01";
    high.sixteen_bit = true;
    high.pcm = std::vector<std::int16_t>(30, -7);
    lead.samples = {low, high};
    xmwriter::Instrument silent;
    silent.name = "nothing here";
    xmwriter::Instrument kick;
    kick.name = "kick";
    xmwriter::Sample k;
    k.name = "kick";
    k.pcm = {1, 2, 3};
    kick.samples = {k};
    m.instruments = {lead, silent, kick};
    return m;
}

TEST(ModuleTexts, ReadsTitleTrackerAndEveryName) {
    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(named_module());
    const ModuleTexts t = read_module_texts(bytes.data(), bytes.size());
    EXPECT_TRUE(t.complete);
    EXPECT_EQ(t.title, "first song");
    EXPECT_EQ(t.tracker, "Some Tracker 1.0");
    EXPECT_EQ(t.version, 0x0104);
    ASSERT_EQ(t.instruments.size(), 3u);
    EXPECT_EQ(t.instruments[0].name, "lead");
    ASSERT_EQ(t.instruments[0].samples.size(), 2u);
    EXPECT_EQ(t.instruments[0].samples[0].name, "lead low");
    EXPECT_EQ(t.instruments[0].samples[0].bytes, 100u);
    EXPECT_EQ(t.instruments[0].samples[1].name, "lead high.") << "unprintable bytes show as dots";
    EXPECT_EQ(t.instruments[0].samples[1].bytes, 60u);
    EXPECT_EQ(t.instruments[1].name, "nothing here");
    EXPECT_TRUE(t.instruments[1].samples.empty());
    EXPECT_EQ(t.instruments[2].name, "kick");
    ASSERT_EQ(t.instruments[2].samples.size(), 1u);
    EXPECT_EQ(t.instruments[2].samples[0].name, "kick");
}

// Cut anywhere, the file gives the names before the cut and never more.
TEST(ModuleTexts, ATruncatedFileKeepsWhatWasRead) {
    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(named_module());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const ModuleTexts t = read_module_texts(bytes.data(), size);
        ASSERT_FALSE(t.complete) << size;
        ASSERT_LE(t.instruments.size(), 3u) << size;
        if (size >= 80) {
            EXPECT_EQ(t.title, "first song") << size;
        }
    }
    EXPECT_TRUE(read_module_texts(bytes.data(), bytes.size()).complete);
}

// Older layouts keep the title and tracker but give no names rather than
// wrong ones.
TEST(ModuleTexts, OlderVersionsGiveNoNames) {
    xmwriter::Module m = named_module();
    m.version = 0x0103;
    const std::vector<std::uint8_t> bytes = xmwriter::write_xm(m);
    const ModuleTexts t = read_module_texts(bytes.data(), bytes.size());
    EXPECT_EQ(t.title, "first song");
    EXPECT_EQ(t.version, 0x0103);
    EXPECT_FALSE(t.complete);
    EXPECT_TRUE(t.instruments.empty());
}

}  // namespace
