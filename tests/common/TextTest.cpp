#include "common/device/System.h"
#include "common/text/CUrlEncode.h"
#include "common/text/Dates.h"
#include "common/text/Encoding.h"
#include "common/text/Localization.h"
#include "common/text/Money.h"
#include "common/text/PictureNames.h"
#include "common/text/StringTool.h"
#include "common/text/TalkKeyWordFilter.h"
#include "desktop/java/JavaStandIn.h"
#include "support/LogWatch.h"

using namespace Utilities;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Money, CutsToTheDigitBudgetAndNeverRoundsUp) {
    // An amount with more digits than the budget moves to a larger unit, and its decimals are cut
    // to fit: 123456 is 12.3456万 and becomes 12.34万. Zeros left at the end go too, so 100050 gives
    // 10万. The whole part is never shortened, even over the budget: 99999999 with 3 digits is
    // 9999万. A budget of 12 still shows only eight decimals.
    const std::tuple<std::int64_t, int, const char*> cases[] = {
        {0, 4, "0"},
        {9999, 4, "9999"},
        {10000, 4, "1万"},
        {120000, 4, "12万"},
        {123456, 4, "12.34万"},
        {100500, 4, "10.05万"},
        {100050, 4, "10万"},
        {99999999, 8, "99999999"},
        {99999999, 3, "9999万"},
        {100000000, 8, "1亿"},
        {123456789, 4, "1.234亿"},
        {1234567890123, 4, "1.234万亿"},
        {1234567890123, 12, "1.23456789万亿"},
        {1500, 3, "0.15万"},
        {INT64_MAX, 4, "9223372万亿"},
        {-500, 4, "-500"},
    };
    for (const auto& [amount, digits, text] : cases) EXPECT_EQ(GetMoneyString(amount, digits), text);
}

TEST(Money, GroupsThousands) {
    // The sign does not count as a digit, or -123456 would get a comma right after the minus.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {123456, "123,456"}, {1234567, "1,234,567"}, {-123456, "-123,456"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(numberConvertToThousands(amount), text);
}

TEST(Money, PicksTheLargestChipThatFits) {
    // The chip changes exactly at its own value: 49 still gives 1, 50 gives 50. An amount of 0 has
    // no chip that fits and gets the smallest.
    const std::tuple<std::int64_t, std::int64_t, const char*> cases[] = {
        {0, 1, "chips_black.png"},
        {49, 1, "chips_black.png"},
        {50, 50, "chips_blue.png"},
        {99'999'999, 1'000'000, "chips_red.png"},
        {5'000'000'000, 100'000'000, "chips_yellow.png"}};
    for (const auto& [amount, chip, picture] : cases) {
        EXPECT_EQ(getBaseNumber(amount), chip);
        EXPECT_EQ(getchipImageFileName(chip), picture);
    }
}

constexpr std::string_view kGbkPoker = "\xB5\xC2\xD6\xDD\xC6\xCB\xBF\xCB";

TEST(Encoding, ConvertsGbkAndLeavesUtf8Alone) {
    JavaStandIn java;
    EXPECT_EQ(GBKToUTF8(kGbkPoker), "德州扑克");
    // GBK has no emoji, so a question mark takes its place.
    EXPECT_EQ(UTF8ToGBK("德州扑克😀"), std::string(kGbkPoker) + "?");
    EXPECT_EQ(eitherToUTF8(kGbkPoker), "德州扑克");
    EXPECT_EQ(eitherToUTF8("德州😀"), "德州😀");
    // Three bytes hold one whole character and half of the next; the half becomes a replacement
    // character instead of being dropped.
    EXPECT_EQ(GBKToUTF8(kGbkPoker.substr(0, 3)), "德\uFFFD");
}

TEST(Encoding, KeepsTheTextWhenTheJavaSideCannotConvert) {
    EXPECT_FALSE(System::iconv_code("GBK", "UTF-8", kGbkPoker));
    EXPECT_FALSE(System::iconv_code("BIG5", "UTF-8", "a"));
    EXPECT_EQ(GBKToUTF8(kGbkPoker), kGbkPoker);
}

TEST(Encoding, CarriesEmojiThroughUtf16) {
    EXPECT_EQ(UTF8ToUTF16("a好😀"), u"a好😀");
    EXPECT_EQ(UTF16ToUTF8(u"a好😀"), "a好😀");
    // The two surrogates are parted by a letter, so neither has its partner, and each is replaced
    // on its own.
    EXPECT_EQ(UTF16ToUTF8(std::u16string{0xD83D, u'a', 0xDE00}), "\uFFFDa\uFFFD");
}

TEST(Encoding, CountsAndCutsCharactersWithinTheText) {
    EXPECT_EQ(Utf8StringLen("мир好😀a"), 6u);
    // The numbers are a start and an end that is not included: 1 and 3 give the characters 1 and
    // 2. An end beyond the text gives back the whole text, even from a start of 1, and a start
    // after the end gives nothing.
    EXPECT_EQ(subUTF8("a好😀b", 1, 3), "好😀");
    EXPECT_EQ(subUTF8("a好", 1, 3), "a好");
    EXPECT_EQ(subUTF8("a好", 2, 1), "");
    // A stray byte and a character cut short each stay a piece of their own, so no byte is lost.
    // The literal is broken in two because the a would otherwise be read as another hex digit.
    EXPECT_THAT(parseUTF8("\x80"
                          "a\xE5\xA5"),
                ElementsAre("\x80", "a", "\xE5\xA5"));

    const std::string china = "\xED\xA0\xBC\xED\xB7\xA8\xED\xA0\xBC\xED\xB7\xB3";
    // The twelve bytes of china are skipped together only when more text follows them; alone, or
    // with the second half in front, just six are. A character cut short counts the bytes that are
    // there, a byte that starts no character counts one, and an empty text none.
    const std::pair<std::string, std::size_t> firstCharacters[] = {{china + "!", 12},
                                                                   {china, 6},
                                                                   {china.substr(6) + china, 6},
                                                                   {"\xED\xA0", 2},
                                                                   {"好a", 3},
                                                                   {"\xFF"
                                                                    "a",
                                                                    1},
                                                                   {"", 0}};
    for (const auto& [text, bytes] : firstCharacters) EXPECT_EQ(getSkipCharLength(text), bytes) << text;
}

TEST(StringTool, SplitsWithoutEmptyPieces) {
    EXPECT_THAT(StringTool::split("a;;b;", ";"), ElementsAre("a", "b"));
    // The limit drops what is left: c is not joined to the last piece. An empty separator gives
    // the whole text as one piece, and a limit of 0 gives none.
    EXPECT_THAT(StringTool::split("--a--b--c", "--", 2), ElementsAre("a", "b"));
    EXPECT_THAT(StringTool::split("a;b", ""), ElementsAre("a;b"));
    EXPECT_THAT(StringTool::split("a;b", ";", 0), IsEmpty());
}

TEST(StringTool, FiltersAndReplaces) {
    EXPECT_EQ(StringTool::filter(" a b\r\nc "), "abc");
    std::string text = "aXa";
    // Text put in is not searched again, or replacing a by aa would never end. An empty search
    // text changes nothing.
    string_replace(text, "a", "aa");
    string_replace(text, "", "b");
    EXPECT_EQ(text, "aaXaa");
}

TEST(StringTool, ParsesUnsignedNumbersOf32Bits) {
    // The 7 is returned only for a null text and for numbers too large for 32 bits, such as
    // 4294967296. Text without digits gives 0, and -1 wraps round to the largest value. The prefix
    // picks the base, so 010 is 8.
    const std::pair<const char*, std::uint32_t> cases[] = {{" 12px", 12},
                                                           {"0x20", 32},
                                                           {"010", 8},
                                                           {"abc", 0},
                                                           {"4294967295", UINT32_MAX},
                                                           {"-1", UINT32_MAX},
                                                           {"4294967296", 7},
                                                           {"99999999999999999999999", 7},
                                                           {nullptr, 7}};
    for (const auto& [text, number] : cases) EXPECT_EQ(StringTool::parse_uint(text, 7), number);
    const char* end = nullptr;
    // The end pointer is left at the first character that was not read.
    StringTool::parse_uint("12px", 0, 10, &end);
    EXPECT_STREQ(end, "px");
}

TEST(UrlEncoding, EncodesBothWays) {
    EXPECT_EQ(UrlEncode("a b+c/é"), "a+b%2Bc%2F%C3%A9");
    EXPECT_EQ(UrlDecode("a+b%2Bc%2f%C3%A9"), "a b+c/é");
    // In file names a plus becomes a space and a real space becomes %20, so the two can still be
    // told apart on the way back.
    EXPECT_EQ(CUrlEncode::FileEncode("a+b c"), "a b%20c");
    EXPECT_EQ(CUrlEncode::FileDecode("a b%20c"), "a+b c");
    // The view ends inside the escape although a fitting digit follows in memory. The decoder must
    // stop at the view's end, keep the unfinished escape as it is and log an error.
    EXPECT_EQ(UrlDecode(std::string_view("a%4a", 3)), "a%4");
    EXPECT_TRUE(LogWatch::contains("UrlEncode Decode error"));
}

TEST(KeyWordFilter, MasksEachCharacterOfABannedWord) {
    const TalkKeyWordFilter filter("外挂,cheat,a,一二三四五六,tail");
    // There is one star per character, not per byte: 外挂 gives two. The single letter a is on the
    // list but stays.
    EXPECT_EQ(filter.filter("卖外挂 cheat a 外挂"), "卖** ***** a **");
    EXPECT_EQ(filter.filter("一二三四五六 tail \xE5"), "一二三四五六 tail \xE5");
}

TEST(Heads, OnlyKnownIdsReachAFileName) {
    for (const char* id : {"109", "209", "99", "", "abc"}) EXPECT_EQ(Tools::safeHead(id), "100");
    EXPECT_EQ(Tools::safeHead("205"), "205");
    // Only the number at the front is kept, so nothing of a path gets into the file name.
    EXPECT_EQ(Tools::safeHead("205/../x"), "205");
}

TEST(Dates, ReadsLocalTimeAndWritesUtc) {
    // In this notation the sign counts westwards, so CST-8 is eight hours ahead of UTC. The moment
    // is 06:13:20 on the 15th there and 22:13:20 on the 14th in UTC, which tells local time from
    // UTC by the day.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(strtotime("2023-11-15 06:13:20"), 1'700'000'000);
    EXPECT_EQ(Time2String(1'700'000'000), "2023-11-14");
    EXPECT_EQ(System::getSystemTime(), "06:13");
}

TEST(Localization, ServesPackagedTextsAndReportsAMissingKey) {
    EXPECT_NE(getRoomTypeText(1), getRoomTypeText(2));
    EXPECT_EQ(getRoomTypeText(2), getRoomTypeText(3));
    // Room types outside the known ones fall back to the common text.
    for (const int type : {-1, 9})
        EXPECT_EQ(getRoomTypeText(type), Localization::localizationString("roomType_common"));
    LogWatch::expectError("no_such_key");
    EXPECT_EQ(Localization::localizationString("no_such_key"), "");
}
