/*
 * Writes small binary tables byte by byte, loads them from disk and checks which ones are refused,
 * then queries the tables, places and dealer phrases that come with the program. tableFile() lays
 * a file out and load() passes it through the writable folder to Load(), so the real read path is
 * used. The last test points the bundle at that folder, where the packaged files are not found.
 */
#include "StateTest.h"
#include "common/Routes.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "state/config/CDealerChatMessage.h"
#include "state/config/PackedTables.h"
#include "state/config/PlaceNodeManager.h"

namespace {

using namespace std::string_view_literals;

// The header takes 24 bytes, with the three part lengths at 12, 16 and 20, and the parts follow in
// that order. "B|v" with a 5-byte record and a 5-byte pool makes 24 + 3 + 5 + 5 = 37 bytes. Parts
// with zero bytes inside must come as sv literals, or they end at the first zero.
Wire tableFile(std::string_view columns, std::string_view records, std::string_view pool = "") {
    const std::string body = fmt::format("{}{}{}", columns, records, pool);
    Wire file(24 + body.size());
    file.text(0, "tblx").u32(4, 20090519).u32(8, 65001).u32(12, columns.size()).u32(16, records.size());
    return file.u32(20, pool.size()).text(24, body);
}

bool load(table::CTableDataBase& table, const Wire& file) {
    const std::string path = engine::Files::writableFolder() + "table.con32";
    engine::Files::write(path, std::string(file.begin(), file.end()));
    return table.Load(path);
}

TEST(PackedTables, ADescriptionGivesTheRecordSizeAndTheTextColumns) {
    std::vector<int> texts;
    EXPECT_EQ(table::detail::ParseDescribeSymbol("Ix3v|Bsfdv", texts), 30);
    EXPECT_THAT(texts, ElementsAre(7, 26));
    for (const char* invalid : {"Iq", "x", "xv", "x-1", "x99999999999", "x2147483647I"}) {
        EXPECT_EQ(table::detail::ParseDescribeSymbol(invalid, texts), -1) << invalid;
    }
}

TEST(PackedTables, ADamagedFileLeavesTheTableEmpty) {
    const Wire good = tableFile("B|v", "\7\3\0\0\0"sv, "ab\0cd"sv);
    // Each entry breaks one rule. The wrapping lengths add up to 10 in 32 bits, just like the true
    // 5 + 5. The text offset 5 is the first one outside a 5-byte pool.
    const std::pair<const char*, Wire> damaged[] = {
        {"empty", {}},
        {"magic", Wire(good).u8(0, 'T')},
        {"stamp", Wire(good).u8(4, 0)},
        {"code page", Wire(good).u32(8, 936)},
        {"a byte too long", Wire(good).append({0})},
        {"lengths that wrap round", Wire(good).u32(16, 0x80000005).u32(20, 0x80000005)},
        {"half a record", tableFile("B|I", "123456789012")},
        {"no columns", tableFile("|", "1")},
        {"a text beyond the pool", tableFile("B|v", "\7\5\0\0\0"sv, "ab\0cd"sv)},
    };
    table::CTableDataBase table;
    for (const auto& [what, file] : damaged) {
        // A good table is loaded before each damaged one, so a count of 0 proves that a failed
        // load drops the old records.
        ASSERT_TRUE(load(table, good));
        EXPECT_EQ(table.text(3), "cd");
        EXPECT_FALSE(load(table, file)) << what;
        EXPECT_EQ(table.count(), 0) << what;
    }
    EXPECT_TRUE(load(table, tableFile("v", "\xff\0\0\0"sv))) << "without a pool the offsets are just numbers";

    table::CTableRoleExpBase levels;
    EXPECT_FALSE(load(levels, good)) << "the records are of another size";
}

TEST(PackedTables, LevelsAreFoundByNumber) {
    table::CTableRoleExpBase levels;
    // Two 6-byte records, level 1 with 10 and level 3 with 256. The gap at 2 shows that the number
    // is searched for and not used as an index.
    ASSERT_TRUE(load(levels, tableFile("S|I", "\1\0\x0a\0\0\0\3\0\0\1\0\0"sv)));
    EXPECT_EQ(+levels.GetRoleExpBase(3)->exp, 256u);
    for (int absent : {0, 2, 4}) EXPECT_EQ(levels.GetRoleExpBase(absent), nullptr);
}

TEST(PackedTables, TheBundleHoldsBoth) {
    EXPECT_NE(table::GetTableRoleExpBase()->GetRoleExpBase(1), nullptr);
    const auto* phrases = table::GetTablePhraseBase();
    ASSERT_GT(phrases->count(), 0);
    EXPECT_NE(phrases->text(phrases->records().back().text), "");
}

TEST(Places, ACityGivesItsIdAndItsArea) {
    const auto* places = PlaceNodeManager::sharePlaceNode();
    routes().platform.ownCity = [] { return "杭州"; };
    EXPECT_EQ(places->getCityNameById(places->getMyCityId()), "杭州市");
    EXPECT_EQ(places->getCityNameById(places->getMyAreaId()), "华东");
    EXPECT_EQ(places->getCityIdByCity(""), 1);
    // An empty name gives city 1 in area 100, while a name that is no known city gives 200 for
    // both.
    EXPECT_EQ(places->getAreaIdByCity(""), 100);
    EXPECT_EQ(places->getCityIdByCity("华东"), 200);
    EXPECT_EQ(places->getAreaIdByCity("Paris"), 200);
    EXPECT_EQ(places->getCityNameById(200), "未知");
}

TEST(DealerChat, TheLineChangesWithTheSecondAndHasItsVoice) {
    const auto* dealer = CDealerChatMessage::shareDealerChatMessageManager();
    std::string all, previous;
    for (int second = 0; second < 12; ++second, engine::Clock::advance(1)) {
        const stDealerChatInfo line = dealer->getRandDealerChatMessage("tom");
        EXPECT_EQ(dealer->getRandDealerChatMessage("tom").message, line.message);
        // The exchange keeps this line for the next round; as previous starts empty, the first
        // line must not be empty either.
        EXPECT_NE(line.message, std::exchange(previous, line.message));
        EXPECT_TRUE(engine::Files::exists(line.sound)) << line.sound;
        all += line.message;
    }
    EXPECT_THAT(all, testing::AllOf(testing::HasSubstr("tom"), testing::Not(testing::HasSubstr("GetUserName"))));
}

TEST(PackagedData, AMissingFileIsReportedAndLeavesItsTableEmpty) {
    engine::Files::setBundleFolder(engine::Files::writableFolder());
    LogWatch::expectError("can not read xml file: Text/");
    LogWatch::expectError("RoleExpBase.con32文件损坏");
    // Without the file even the empty name gives 200, so the 1 expected in the Places test comes
    // from the packaged data.
    EXPECT_EQ(PlaceNodeManager::sharePlaceNode()->getCityIdByCity(""), 200);
    EXPECT_EQ(CDealerChatMessage::shareDealerChatMessageManager()->getRandDealerChatMessage("tom").message, "");
    EXPECT_EQ(table::GetTableRoleExpBase()->GetRoleExpBase(1), nullptr);
}

}  // namespace
