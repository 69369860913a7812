/*
 * Checks how bytes become messages and back: dispatch by command number, lists and texts of
 * varying length, and text fields of fixed size. Wire builds the raw bytes from two command
 * numbers and a size, with values set at byte offsets.
 */
#include <gmock/gmock.h>

#include "net/CommandTable.h"
#include "proto/Hand.h"
#include "proto/Login.h"
#include "proto/Role.h"
#include "proto/TableExtras.h"
#include "support/LogWatch.h"
#include "support/Wire.h"

namespace {

TEST(CommandTable, DropsAShortMessageAndAcceptsALongOne) {
    CommandTable table;
    std::vector<Proto::Chips> seen;
    table.RegisterCommandFunction<Proto::stNextAction>([&](const auto& next) { seen.push_back(+next.turnMaxChip); });
    table.RegisterCommandFunction<Proto::stRefreshChips>([&](const auto& chips) { seen.push_back(+chips.amount); });

    // turnMaxChip takes bytes 15 to 22, so 22 bytes are one too few.
    EXPECT_FALSE(table.dispatch(Wire(3, 26, 22)));
    EXPECT_TRUE(LogWatch::contains("dropped message (3, 26)"));
    // Long enough, but no function is registered for this command.
    EXPECT_FALSE(table.dispatch(Wire(3, 27, 23)));
    EXPECT_FALSE(table.dispatch(Wire(2, 12, 13)));
    EXPECT_TRUE(table.dispatch(Wire(3, 26, 23).u64(15, 5'000'000'000)));
    EXPECT_TRUE(table.dispatch(Wire(3, 26, 99).u64(15, 7)));
    // 14 bytes are accepted although the amount lies at 15 to 22; it then reads as 0.
    EXPECT_TRUE(table.dispatch(Wire(2, 12, 14)));
    EXPECT_TRUE(table.dispatch(Wire(2, 12, 23).u64(15, 9)));
    EXPECT_THAT(seen, testing::ElementsAre(5'000'000'000, 7, 0, 9));
}

TEST(Message, AListIsCutToItsCountAndToWhatArrived) {
    // Entries start at byte 16 and take 8 bytes each, so two need 32 and 31 hold just one. A count
    // of -1 gives none, however much has arrived.
    const struct {
        int count, size;
        std::size_t entries;
    } cases[] = {{2, 32, 2}, {2, 31, 1}, {1, 99, 1}, {127, 16, 0}, {-1, 99, 0}};
    for (const auto& [count, size, entries] : cases) {
        EXPECT_EQ(Proto::readList<Proto::stPoolChips>(Wire(3, 30, size).u8(15, count))->entries.size(), entries);
    }
    // The count itself, at byte 15, is missing.
    EXPECT_FALSE(Proto::readList<Proto::stPoolChips>(Wire(3, 30, 15)));
    // The count claims 500 bytes, but only the three that arrived are read.
    EXPECT_EQ(Proto::readList<Proto::stChat>(Wire(3, 91, 21).u16(16, 500).text(18, "abc"))->text(), "abc");
    EXPECT_EQ(Proto::readList<Proto::stLoginResult>(Wire(1, 2, 9).text(7, "no"))->text(), "no");
}

TEST(Message, PackingCountsOrClosesTheText) {
    // The chat has a count and ends with its text (18 + 2). The login result has none and gets a
    // closing zero (7 + 2 + 1).
    EXPECT_EQ(Proto::packText(Proto::stChat(), "hi"), Wire(3, 91, 20).u16(16, 2).text(18, "hi"));
    EXPECT_EQ(Proto::packText(Proto::stLoginResult(), "no"), Wire(1, 2, 10).text(7, "no"));
}

TEST(Message, ATextFieldEndsAtItsSizeAndBetweenCharacters) {
    Proto::Text<5> field;
    field.fill("abcdefg");
    // fill() may use all five bytes; assignment keeps the last for a closing zero.
    EXPECT_EQ(field.view(), "abcde");
    field = "abcdefg";
    EXPECT_EQ(field.view(), "abcd");
    field = "德州";
    // Four bytes are free and each character takes three in UTF-8, so the second is dropped whole.
    EXPECT_EQ(field.view(), "德");
    field = "a\xB5\xC2\xD6\xDD";
    // Here the characters are two-byte pairs: 1 + 2 bytes fit, and half of the next pair must not
    // stay behind.
    EXPECT_EQ(field.view(), "a\xB5\xC2");
    field = "a";
    // The shorter text also clears what the longer one left.
    EXPECT_THAT(field.bytes, testing::ElementsAre('a', 0, 0, 0, 0));
}

}  // namespace
