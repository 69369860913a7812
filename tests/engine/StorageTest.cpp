/*
 * Checks what is kept on disk and what is read from outside: the key-value store, JSON, XML and
 * UTF-8. The store tests write through one store and read through a new one on the same path, so
 * they see the file and not memory. The parsing tests feed in wrong shapes and expect an empty
 * result or the caller's default.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "engine/io/JsonValue.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/XmlElement.h"
#include "support/LogWatch.h"

using namespace engine;

namespace {

TEST(KeyValueStore, KeepsValuesInAFileThatOnlyItsOwnerReads) {
    const std::string path = Files::writableFolder() + "store.json";
    KeyValueStore store(path);
    store.setText("name", "棋叔\n\"");
    store.setInteger("volume", -3);
    store.setBoolean("shake", false);
    ASSERT_TRUE(store.flush());

    const KeyValueStore reread(path);
    EXPECT_EQ(reread.text("name"), "棋叔\n\"");
    EXPECT_EQ(reread.integer("volume"), -3);
    // The default is the opposite of what was stored, so false can only come from the file.
    EXPECT_FALSE(reread.boolean("shake", true));
    // Text that is no number gives the default.
    EXPECT_EQ(reread.integer("name", 7), 7);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST(KeyValueStore, GoesOnWithADamagedOrUnwritableFile) {
    const std::string path = Files::writableFolder() + "store.json";
    Files::write(path, R"({"volume": "8)");
    EXPECT_EQ(KeyValueStore(path).integer("volume", 50), 50);
    EXPECT_TRUE(LogWatch::contains("is damaged"));

    // The path runs through a regular file, so nothing can be created there. The value stays
    // readable in memory although flush() fails.
    KeyValueStore blocked(path + "/below a file");
    blocked.setInteger("volume", 8);
    EXPECT_FALSE(blocked.flush());
    EXPECT_EQ(blocked.integer("volume"), 8);
    EXPECT_TRUE(LogWatch::contains("cannot write"));
}

TEST(KeyValueStore, AProcessKilledWhileSavingLeavesTheOldValuesOrTheNew) {
    const std::string path = Files::writableFolder() + "store.json";
    const std::string oldValue(100'000, 'o'), newValue(100'000, 'n');
    const auto save = [&](const std::string& value) {
        KeyValueStore store(path);
        store.setText("value", value);
        store.flush();
    };
    save(oldValue);

    // A limit on the size of files makes the kernel kill the writer at exactly that byte.
    for (const rlim_t lastByte : {0, 1, 4096, 99'999}) {
        const auto saveUpToLimit = [&] {
            const rlimit fileSize{lastByte, lastByte}, noCore{};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &fileSize);
            // The default action ends the process. With the signal ignored, the write would merely
            // fail.
            std::signal(SIGXFSZ, SIG_DFL);
            save(newValue);
        };
        // The statement runs in a child process, so the limits and the kill do not touch the test
        // itself.
        EXPECT_EXIT(saveUpToLimit(), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_TRUE(KeyValueStore(path).text("value") == oldValue);
    }
    save(newValue);
    EXPECT_TRUE(KeyValueStore(path).text("value") == newValue);
}

TEST(OutsideText, JsonAndXmlOfTheWrongShapeGiveTheDefaults) {
    // Five thousand arrays, nested and never closed.
    EXPECT_FALSE(JsonValue::parse(std::string(5000, '[')));
    EXPECT_FALSE(JsonValue::parseObject("[1]"));
    const JsonValue json = *JsonValue::parse(R"({"port":"80","list":{},"huge":1e300,"id":42})");
    EXPECT_EQ(json["port"].integer(), 80);
    EXPECT_EQ(json["id"].text(), "42");
    // 1e300 fits no integer, so the default is returned instead of a wrapped number.
    EXPECT_EQ(json["huge"].integer(-1), -1);
    EXPECT_EQ(json["id"]["deeper"].text("none"), "none");
    EXPECT_TRUE(json["list"].items().empty());

    EXPECT_FALSE(XmlElement::parse("<a>", "a") || XmlElement::parse("<b/>", "a"));
    const XmlElement xml = XmlElement::parse(R"(<a n="12px" big="99999999999"/>)");
    // Leading digits count and the unit is dropped, but a number too large for the type gives the
    // default.
    EXPECT_EQ(xml.number("n"), 12);
    EXPECT_EQ(xml.number("big", -1), -1);
    // A missing child can be asked for its own children, so a chain needs no checks between.
    EXPECT_EQ(xml.child("b").child("c").text("d", "none"), "none");
}

TEST(OutsideText, Utf8IsCheckedAndCutBetweenCharacters) {
    // In order: an overlong zero, a surrogate, a sequence cut short, a lone continuation byte and
    // a value above U+10FFFF.
    for (const char* broken : {"\xC0\x80", "\xED\xA0\x80", "\xE4\xB8", "\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(utf8::isValid(broken));
    }
    std::string text;
    for (const char32_t character : std::u32string_view(U"aé中😀")) utf8::append(text, character);
    EXPECT_EQ(text, "aé中😀");
    EXPECT_EQ(utf8::length(text), 4u);
    // The characters take 1, 2, 3 and 4 bytes. Nine bytes would split the last, so the cut falls
    // after six.
    EXPECT_EQ(utf8::fit(text, 9), "aé中");
}

}  // namespace
