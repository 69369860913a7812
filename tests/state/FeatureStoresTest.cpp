/*
 * Checks the stores behind single features: downloaded configuration, mails, VIP and master
 * levels, slot machine, dealers, club, notices and rankings. Small documents or byte messages are
 * pushed in as a download or the server would deliver them, and the stored result is read back.
 * Several lists are loaded twice to see that they are replaced and not added to. The last test
 * stands apart from the fixture and reaches its store through a logout event.
 */
#include "StateTest.h"
#include "common/config/Settings.h"
#include "engine/core/Clock.h"
#include "engine/io/JsonValue.h"
#include "net/CHttpHandle.h"
#include "state/config/tableConfig.h"
#include "state/features/BBSDataManager.h"
#include "state/features/RankData.h"
#include "state/props/PropManager.h"
#include "state/rooms/TableDataManager.h"
#include "state/slots/Game1Data.h"
#include "state/tournament/MatchConfig.h"
#include "support/WebServer.h"

namespace {

class Features : public testing::Test {
protected:
    DataManager& data = clientState();
    tableConfig& tables = *tableConfig::getInstance();
};

// Level 4 has no limits and is dropped, which leaves four levels. The end score of level 3 does
// not fit in 32 bits.
constexpr std::string_view kVipLevels = R"(<Root>
    <vipLV lv="0" endScore="100" endChip="10"/>
    <vipLV lv="1" starScore="100" endScore="400" starChip="10" endChip="50"/>
    <vipLV lv="2" starScore="400" endScore="900" starChip="50" endChip="90"/>
    <vipLV lv="3" starScore="900" endScore="5000000000" starChip="90" endChip="200"/>
    <vipLV lv="4"/></Root>)";

TEST_F(Features, EachFileIsRequestedWithItsTagUntilItIsHeld) {
    WebServer web;
    Settings::shared()->useWebServer(web.url());
    const std::pair<std::string, std::string_view> files[] = {
        {"/res/masterLV.xml", "HTTP_REQUEST_TABLEMASTER"},    {"/res/tiger/tiger.xml", "HTTP_REQUEST_TABLETIGER"},
        {"/res/vipLV.xml", "HTTP_REQUEST_VIPCONFIG"},         {"/res/gameProps.xml", "HTTP_REQUEST_PROPCONFIG"},
        {"/res/activityClient.xml", "HTTP_REQUEST_ACTIVITY"}, {"/res/ZARORoomCfg22.xml", "HTTP_REQUEST_TABLECONFIG"},
        {"//match_mtt.xml", "HTTP_REQUEST_MATCH_MTT"},        {"//match_sng.xml", "HTTP_REQUEST_MATCH_SNG"},
    };
    std::size_t answered = 0;
    for (const auto& [path, tag] : files) {
        web.answer(path, std::string(tag));
        // The tag is copied because the handler runs after its loop variable is gone. The body of
        // each file is its own tag, so a body handed to the wrong handler is not counted.
        CHttpHandle::shareHttpHandle()->onAnswer(
            tag, [&, tag](const HttpAnswer& answer) { answered += answer.body() == tag; });
    }
    // These requests go out only while their configuration is missing. The second call, made after
    // all five have been supplied, must add nothing to the eight requests before it.
    const auto requestMissing = [&] {
        tables.init();
        data.onRequestVipConfig();
        PropManager::getIntance()->requestConfig();
        GameActivity::requestConfig();
        TestWorld::runTimers();
    };
    TableDataManager::getIntance()->request();
    MatchConfig::requestMttConfig();
    MatchConfig::requestSngConfig();
    requestMissing();
    EXPECT_EQ(answered, std::size(files));

    postEvent(Event::TableMasterLevelsDownloaded, "<a><level><l/></level></a>");
    postEvent(Event::SlotMachineConfigDownloaded, "<a><tab1><s/></tab1></a>");
    postEvent(Event::PropConfigDownloaded, "<Root><Props><Prop/></Props></Root>");
    data.pushVipData(kVipLevels);
    GameActivity::parseConfig("<Root><Activity type='1'><Reward/></Activity></Root>");
    requestMissing();
    EXPECT_THAT(web.requests(), SizeIs(std::size(files)));
}

TEST_F(Features, MailsAreOrderedByTypeAndAgeRoundThoseOfOtherTypes) {
    const std::pair<std::uint8_t, int> arrivals[] = {{1, 5}, {0, 9}, {1, 7}, {0, -1}, {2, 3}, {0, 1}, {1, 2}};
    for (const auto& [type, id] : arrivals) data.addMail({.id = id, .type = type, .attachments = {{.propId = 70}}});
    data.addMail({.id = 9, .state = MailState::Read, .subject = "again"});
    // Mails of types 0 and 1 are sorted within the runs that a mail of another type separates,
    // type 1 first and then the higher id: 5, 9, 7, -1 becomes 7, 5, 9, -1, and 1, 2 becomes 2, 1.
    // Mail 3 of type 2 keeps its place between them.
    data.reOrderMail();
    data.deleteMail(1);

    std::vector<int> ids;
    for (const MailProperty& mail : data.mails()) ids.push_back(mail.id);
    EXPECT_THAT(ids, ElementsAre(7, 5, 9, -1, 3, 2));
    EXPECT_EQ(data.unReadmailNum(), 5);
    EXPECT_EQ(data.getMail(9)->subject, "again");
    EXPECT_THAT(data.getMail(9)->attachments, SizeIs(1)) << "a listed mail keeps what it carries";
}

TEST_F(Features, EitherScoreOrGoldReachesAVipLevel) {
    EXPECT_EQ(data.getVipProgressBycharid(), 0);
    data.pushVipData(kVipLevels);
    data.pushVipData(kVipLevels);
    EXPECT_THAT(data.vipLevels(), SizeIs(4));

    const struct {
        std::uint64_t score, gold;
        int level;
        float progress;
    } cases[] = {{0, 0, 0, 0},      {50, 0, 0, 50},   {100, 0, 1, 125}, {0, 45, 1, 190},
                 {100, 72, 2, 280}, {900, 0, 3, 400}, {0, 999, 3, 400}};
    // Progress is 100 for each level passed plus the percentage of the current level's end. Score
    // 100 is level 1 and gives 100 + 100 * 100 / 400 = 125; gold 72 is level 2 and gives 200 + 100
    // * 72 / 90 = 280. Both cases at the top level give 400.
    for (const auto& test : cases) {
        // The level is asked for by player id, the progress without one, so each case sets the
        // amounts in both places.
        data.setMasterScore(7, test.score);
        data.setBuyGold(7, test.gold);
        data.set_masterScoreNow(test.score);
        data.set_buyGoldNow(test.gold);
        EXPECT_EQ(data.getVipLevByCharid(7), test.level) << test.score << " " << test.gold;
        EXPECT_FLOAT_EQ(data.getVipProgressBycharid(), test.progress) << test.score << " " << test.gold;
    }
}

TEST_F(Features, AMasterScoreIsALevelAndAScoreWithinIt) {
    const auto place = [&](int total) {
        // Stays -1 if the call does not write it, as happens before any levels are loaded.
        int within = -1;
        const int level = tables.tableMasterLevel_getLevelByTotalExp(total, within);
        return std::pair(level, within);
    };
    EXPECT_EQ(place(150), std::pair(0, -1));
    tables.tableMasterLevel_loadData("<a><level><l lv='5'/></level><desc>words</desc></a>");
    // Replaces the row with lv 5 but keeps the description, having none of its own. A missing lv
    // counts as 0. The unfinished document after it changes nothing.
    tables.tableMasterLevel_loadData("<a><level><l needexp='100'/><m lv='1' needexp='200' star='2'/></level></a>");
    tables.tableMasterLevel_loadData("<a>");
    EXPECT_EQ(place(99), std::pair(0, 99));
    EXPECT_EQ(place(100), std::pair(1, 0));
    // Level 1 is the last, so of the 400 points beyond the first 100 no more than its own 200 are
    // reported.
    EXPECT_EQ(place(500), std::pair(1, 200));
    EXPECT_EQ(tables.masterLevelDescription(), "words");

    tableMasterLevel row;
    EXPECT_FALSE(tables.tableMasterLevel_findData(5, row));
    EXPECT_TRUE(tables.tableMasterLevel_findData(1, row));
    EXPECT_THAT(row, FieldsAre(1, 200, 2));
}

TEST_F(Features, SlotMachineSettingsChangeOnlyWhereTheFileHasThem) {
    tables.tableTiger_loadData("<a><tab1><s/></tab1><config maxSpeed='900' tab2TimeStop='1.5'/></a>");
    tables.tableTiger_loadData("<a><tab1><s id='3' rate='0.5' img='i' des='d'/></tab1><config Tab2Rate3='8'/></a>");
    EXPECT_THAT(tables.tigerSymbols(), ElementsAre(FieldsAre(3, 0.5f, "i", "d")));
    // Without tab1 the store no longer counts as loaded, and the maxSpeed of 1 does not replace
    // the earlier 900.
    tables.tableTiger_loadData("<a><config maxSpeed='1'/></a>");
    EXPECT_FALSE(tables.tableTiger_isLoaded());
    EXPECT_THAT(tables.tigerSettings(), FieldsAre(0, 900, 0, 1.5f, 0, 0, 0, 0, 0, 8));
}

TEST_F(Features, DealersTheirGiftsAndTheirRankings) {
    data.pushHg(0, {100, 200, 55});
    EXPECT_TRUE(data.isHG(55));
    EXPECT_EQ(+data.getHgByRoomID(100).charID, 55u);
    EXPECT_EQ(+data.getHgByRoomID(200).charID, 0u);

    for (std::uint16_t key : {9, 10, 101, 102, 10}) data.pushHgExpType({3, key, 123'456});
    // Five pushes leave two rows, key 10 having come twice. The value kept is 123'456 / 10'000,
    // cut to 12.
    ASSERT_THAT(data.hgExpTypes(), SizeIs(2));
    EXPECT_EQ(+data.hgExpTypes()[0].value, 12u);

    using Type = Proto::DealerRankType;
    for (std::uint8_t type : {0, 1, 2, 2, 7}) data.pushHgRankList({}, Type{type});
    data.clearHgRankList(Type{7});
    EXPECT_THAT(data.getHgRankList(Type{7}), SizeIs(1));
    EXPECT_THAT(data.getHgRankList(Type{2}), SizeIs(2));
}

TEST_F(Features, OnlyTheOwnClubMembershipIsKept) {
    data.role().charID = 7;
    // The foreign member comes second, so that it would overwrite club 70 with 80 if its id were
    // not compared with the role's.
    for (int member : {7, 8}) {
        data.setMyClubInfo(*Proto::read<Proto::stMyClubMemeberS>(Wire(2, 26, 81).u32(7, member).u32(60, member * 10)));
    }
    EXPECT_EQ(+data.getMyClubInfo().clubID, 70u);
}

TEST_F(Features, OnlyAFirstPurchaseIsAnnounced) {
    EventRecorder events;
    for (bool bought : {false, true}) {
        data.setBuyFirstPack(bought);
        data.setBuyFirstYear(bought);
    }
    EXPECT_THAT(events.ids, ElementsAre(Event::FirstPurchaseChanged, Event::FirstPurchaseChanged));
}

TEST_F(Features, NoticesAreReplacedSurviveALogoutAndReadAsParagraphs) {
    auto* notices = BBSDataManager::shareBBSDataManager();
    Wire list = Wire(2, 45, 8 + 2257).u16(6, 1);
    // One notice of 2257 bytes with its body 134 bytes in. The markup has no single root. The t
    // inside p is passed over, and the empty part in 1,,2,3 is skipped, which gives the colour 1,
    // 2, 3.
    list.text(8 + 134, R"(<t size="24" text="一" color="1,,2,3"/><p><t text="nested"/></p><t size="20" text="二"/>)");
    notices->GetData(listIn<Proto::stSystemBBSListS>(list));
    notices->GetData(listIn<Proto::stSystemBBSListS>(list));
    EXPECT_EQ(notices->updateTims(), 2);
    notices->clearDatas();
    ASSERT_THAT(notices->getBBSList(), SizeIs(1));

    const engine::Color color{1, 2, 3};
    EXPECT_THAT(parseNoticeMarkup(notices->getBBSList()[0].body.view()),
                ElementsAre(FieldsAre("一", color, 24), FieldsAre("二", color, 20)));
    EXPECT_THAT(parseNoticeMarkup(R"(<?xml version="1.0"?><t text="a"/>)"), SizeIs(1));
    EXPECT_THAT(parseNoticeMarkup(R"(<t text="a")"), IsEmpty());
}

TEST_F(Features, ARankReplyFillsTheListOfItsType) {
    auto* ranks = RankData::sharedRankData();
    const auto store = [&](std::string_view json) { return ranks->storeReply(*engine::JsonValue::parse(json)); };
    EXPECT_EQ(store(R"({"opetype": "2", "self": {"nickname": "me", "rank": 12}, "data": [
        {"vornid": "u1", "charid": "1", "nickname": "tom", "score": "9", "faceid": "203"}, {"vornid": "u2"}]})"),
              2);
    // Type 7 has no ranking to fill, so its own row lands in ranks->ownRow, while Charm, filled by
    // type 2, keeps rank 12.
    store(R"({"opetype": "7", "self": {"rank": 40}, "data": [{}]})");

    RankData::Ranking& charm = ranks->ranking(RankType::Charm);
    EXPECT_THAT(charm.rows,
                ElementsAre(FieldsAre("u1", "1", "tom", "9", "203", 0, 1), FieldsAre("u2", "", "", "", "100", 0, 1)))
        << "a row takes nothing of the row before it";
    EXPECT_EQ(charm.ownRow.rank, 12);
    EXPECT_THAT(ranks->ownRow, FieldsAre("", "", "", "", "100", 40, 1)) << "nor of the own row of an older reply";

    EXPECT_FALSE(charm.isFresh());
    // Storing the reply did not make the list fresh; that depends on fetchTime. An age of 180
    // seconds is still fresh, 181 is not.
    charm.fetchTime = engine::Clock::unixSeconds() - 180;
    EXPECT_TRUE(charm.isFresh());
    engine::Clock::advance(1);
    EXPECT_FALSE(charm.isFresh());
}

}  // namespace

namespace {

TEST(SlotMachineStore, ALogoutClearsTheValuesAndTimesButKeepsTheLists) {
    Game1Data& store = *Game1Data::getInstance();
    store.maxBet = 5'000;
    store.stamina = 20;
    store.rankRequestTime = 1'000;
    store.poolTotal = 99;
    store.rankTexts = {"a"};
    // No clearing method is called: the store reacts to this event itself, so it has to exist
    // before the event is posted.
    postEvent(Event::PlatformLoggedOut);
    EXPECT_EQ(store.maxBet, 0u);
    EXPECT_EQ(store.stamina, 0);
    EXPECT_EQ(store.rankRequestTime, 0);
    EXPECT_EQ(store.poolTotal, 0u);
    EXPECT_EQ(store.rankTexts, std::vector<std::string>{"a"});
}

}  // namespace
