/*
 * Reads tournament definitions from XML and follows a player's entries from sign-up to the
 * assigned table. MatchConfig parses the text and leaves the result in DataManager, where the
 * tests look it up by match id. An MTT document replaces the whole list, whereas an SNG document
 * is merged into it. The other tests fill DataManager directly, with entries, standings and hall
 * state.
 */
#include "StateTest.h"
#include "common/Routes.h"
#include "state/tournament/MatchConfig.h"

namespace {

class Tournaments : public testing::Test {
protected:
    DataManager& data = clientState();
};

TEST_F(Tournaments, TheMttFileReplacesAllDefinitions) {
    // Two definitions remain of four: match 3 has no Rewards element and is left out, and of the
    // two with id 1 the last one stays. The interval " 60s" is read as 60 in spite of the space
    // and the letter.
    MatchConfig::readMttConfig(R"(<Root>
      <Match id="1" name="old" beginTime="" endTime=""><IncBlinds interval="1"/><Rewards/></Match>
      <Match id="2" name="plain" beginTime="" endTime=""><IncBlinds interval="1"/><Rewards><Reward/></Rewards></Match>
      <Match id="3" name="no prizes" beginTime="" endTime=""><IncBlinds interval="1"/></Match>
      <Match id="1" name="杯" beginTime="b" endTime="e" initChip="5000" enrollItem="1-2000;3-1;">
        <IncBlinds interval=" 60s"><IncBlind smallBlind="10" preBlind="2"/></IncBlinds>
        <Explanation><t size="20" text="a" color="255,200,0"/><t size="22" text="b" color="255,200"/></Explanation>
        <BuyIn needChip="2000" addonHiBound="1" maxAddOn="2" maxBuyIn="3" buyInHiBound="4" buyInLowBound="5"/>
        <Rewards><Reward rank="1" masterExp="9" item="1-500;;2-3;7">
          <Reslut><t size="1" text="x" color="1,2,3"/></Reslut><Reslut><t size="1" text="y" color="1,2,3"/></Reslut>
        </Reward></Rewards>
      </Match></Root>)");
    ASSERT_THAT(data.mttDefinitions(), SizeIs(2));
    const Game_Mtt_Data& cup = *data.getMttData(1);
    EXPECT_THAT(std::tie(cup.strName, cup.strBeginTime, cup.strEndTime, cup.nInitChip, cup.nInterval, cup.nNeedChip),
                FieldsAre("杯", "b", "e", 5000, 60, 2000));
    // Items are split at semicolons and then into id and number, and the semicolon at the end adds
    // no empty item.
    EXPECT_THAT(cup.vecEnrollItems, ElementsAre(FieldsAre(1, 2000), FieldsAre(3, 1)));
    EXPECT_THAT(cup.vecIncBlinds, ElementsAre(FieldsAre(10, 2)));
    EXPECT_THAT(cup.buyIn, FieldsAre(1, 2, 2000, 3, 4, 5));
    const auto amber = engine::Color::rgb(0xFFC800);
    // "255,200" has no third part. It still comes out as 0xFFC800, but the error is logged.
    EXPECT_THAT(cup.vecExplanation, ElementsAre(FieldsAre("a", amber, 20), FieldsAre("b", amber, 22)));
    EXPECT_TRUE(LogWatch::contains("color parse error!!!!!"));
    // Of "1-500;;2-3;7" the empty piece and the 7 without a number are skipped, so getNums(7) is 0
    // below. Both Reslut elements are kept.
    ASSERT_THAT(cup.vecRewards,
                ElementsAre(FieldsAre(1, 9, ElementsAre(FieldsAre(1, 500), FieldsAre(2, 3)), SizeIs(2))));
    EXPECT_EQ(cup.vecRewards[0].getNums(2), 3u);
    EXPECT_EQ(cup.vecRewards[0].getNums(7), 0u);

    const Game_Mtt_Data& plain = *data.getMttData(2);
    // Values used when the attributes are absent. A missing rank is -1 here but 0 in the SNG file.
    EXPECT_THAT(std::tie(plain.nInitChip, plain.nTipChip, plain.vecRewards.at(0).nRank), FieldsAre(2000, 1, -1));

    // A document with another root still empties the list.
    MatchConfig::readMttConfig("<Other/>");
    EXPECT_THAT(data.mttDefinitions(), IsEmpty());
}

TEST_F(Tournaments, TheSngFileAddsToTheDefinitions) {
    // With no definitions at all the answer is a placeholder with id -1, so the result can be read
    // without a check.
    EXPECT_EQ(data.getSngData(5).nId, -1);
    MatchConfig::readSngConfig(R"(<Root>
      <Match id="5" needNum="9" name="old" needChip="1"><IncBlinds interval="1"/><Rewards/></Match>
      <Match id="6" name="no size" needChip="1"><IncBlinds interval="1"/><Rewards/></Match>
      <Match id="5" needNum="6" name="new" namePic="p" needChip="100">
        <IncBlinds interval="30"><IncBlind smallBlind="10" preBlind="2"/></IncBlinds><Rewards><Reward/></Rewards>
      </Match></Root>)");
    MatchConfig::readSngConfig("<Root");
    // The later match 5 replaced the earlier one, and the unfinished document removed nothing.
    // preBlind is not taken from this file and stays 0.
    EXPECT_THAT(data.getSngData(5),
                FieldsAre(5, 6, "new", "p", 100, 30, ElementsAre(Field(&Game_Data_Reward::nRank, 0)),
                          ElementsAre(FieldsAre(10, 0))));
    // Match 6 lacks needNum and was not stored. Asking for it returns match 5, so a caller has to
    // compare the id to know what it got.
    EXPECT_EQ(data.getSngData(6).nId, 5);
}

TEST_F(Tournaments, AnEntryStartsWhenItsTableIsAssigned) {
    std::vector<std::uint32_t> cancelled;
    routes().tournament.removeStartReminder = [&](std::uint32_t id) { cancelled.push_back(id); };
    // Id 0 is ignored and the second 4 adds no entry, which leaves 4 and 5.
    for (std::uint32_t id : {0, 4, 5, 4}) data.addMttInfo({.matchID = id});
    EXPECT_THAT(data.mttInfos(), SizeIs(2));
    EXPECT_FALSE(data.isSignUpMtt() || data.isMttStart(4));

    // The notice names its entry by the match id at 6. Number, room, address and port are then
    // kept with entry 4, and entry 5 stays unstarted.
    Wire notice = Wire(4, 28, 49).u32(6, 4).u32(10, 44).u16(19, 80).u32(23, 800).text(27, "10.0.0.1").u16(47, 9000);
    data.setMttEnterRoom(*Proto::read<Proto::stNotiEnterMTTRoomS>(notice));
    const Proto::stMttInfo& entry = *data.getMttInfo(4);
    EXPECT_THAT(std::tuple(+entry.roomID, +entry.matchUniqueID, entry.address.str(), +entry.port),
                FieldsAre(800, 44, "10.0.0.1", 9000));
    EXPECT_EQ(data.getGoToMttNum(4), 80);
    EXPECT_TRUE(data.isSignUpMtt() && data.isMttStart(4) && !data.isMttStart(5));

    data.defaultMttPlayerCount = 12;
    data.removeMttInfo(4);
    // Once the entry is gone its 80 is gone too, and the default number is returned.
    EXPECT_EQ(data.getGoToMttNum(4), 12);
    EXPECT_THAT(cancelled, ElementsAre(4));
}

TEST_F(Tournaments, EqualStacksKeepTheirOrderInTheStandings) {
    data.role().charID = 3;
    // Id 0 does not count; its 999 would push everyone down by one. Player 4 ends with 70, so the
    // order is 4, 2, 3, 1. Players 2 and 3 both have 50 and stay in the order they were added,
    // which makes player 3 third.
    for (Proto::stMatchSortItem item : {Proto::stMatchSortItem{0, 999}, {1, 10}, {2, 50}, {3, 50}, {4, 5}, {4, 70}}) {
        data.addMttSortItem(item);
    }
    data.sortMttList();
    EXPECT_EQ(data.getMttSortSelfRank(), 1) << "not seated";
    data.addPlayer({.seatID = 2});
    data.setSelfSeat(2);
    EXPECT_EQ(data.getMttSortSelfRank(), 3);
}

TEST_F(Tournaments, AnOpenHallDecidesTheKindOfMatch) {
    EXPECT_EQ(data.getMatchType(), Game_Match_Type::None);
    data.roomInfo().roomType = Proto::ServerRoomType::MultiTable;
    data.setHallMatchType(Game_Match_Type::Sng);
    EXPECT_EQ(data.getMatchType(), Game_Match_Type::Sng);
    // With the hall's choice cleared, the room type decides again.
    data.setHallMatchType({});
    EXPECT_EQ(data.getMatchType(), Game_Match_Type::Mtt);
}

}  // namespace
