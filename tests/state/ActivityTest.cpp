/*
 * Feeds activity definitions as XML and server messages as raw bytes into the shared client store
 * and checks how the two merge. Definitions and server state may come in either order, so two
 * tests send a status first and its definition later. The activity tests hold references into the
 * store and see later changes through them. The task tests use a connection and read back what was
 * sent.
 */
#include "StateTest.h"
#include "state/activity/CTaskManager.h"

namespace {

constexpr std::string_view kFile = R"(<Root>
  <Activity name="party" type="0" tips="t">
    <Reward id="1" poketype="8" pokenum="3" items="1-500" value="9"><t size="20" text="rule" color="1,2"/></Reward>
    <Reward id="2" items="2-1" value="70"/>
    <Reward id="3" items="1" value="70"/>
  </Activity>
  <Activity name="0123456789012345678901234567890123456789" type="2">
    <Reward id="1" days="1"/><Reward id="2" days="2"/><Reward id="3" days="3"/><Reward id="0"/><Reward id="9"/>
  </Activity>
  <Activity name="hands" type="1">
    <Reward id="1" roomtype="3" playnum="10"/><Reward id="1" roomtype="4" playnum="10"/>
    <Reward id="1" roomtype="5" playnum="10"/><Reward id="8" roomtype="6" playnum="10"/>
    <Reward id="1" roomtype="7" playnum="10"/>
  </Activity></Root>)";

class Activities : public testing::Test {
protected:
    DataManager& data = clientState();
    ActivityStore::Items& party = data.getGameCardPartyActivity();
};

TEST_F(Activities, ReadingTheFileTwiceDoublesNothingAndKeepsTheServersState) {
    // Creates item 1 before a definition exists, with progress 2 and 6 awards left. Both parses
    // must merge into it, which the 2 and 6 checked below show.
    data.setGameActivityStatus(1, 2, ActivityStatus::Claimable, 6);
    EXPECT_FALSE(data.hasActivityConfig());
    GameActivity::parseConfig(kFile);
    GameActivity::parseConfig(kFile);

    const auto& activities = GameActivity::ACTIVITYINFOVEC;
    ASSERT_THAT(activities, SizeIs(3));
    EXPECT_THAT(activities[1].name, SizeIs(37));
    EXPECT_EQ(data.getGameActivityVec(activities[0]), &party);
    EXPECT_THAT(*data.getGameActivityVec(activities[1]), SizeIs(5));
    EXPECT_THAT(*data.getGameActivityVec(activities[2]), SizeIs(5));
    ASSERT_THAT(party, SizeIs(3));
    EXPECT_THAT(std::tie(party[0].poketype, party[0].pokenum, party[0].explains, party[0].progress, party[0].leftaward),
                FieldsAre(HandType::FourOfAKind, 3, SizeIs(1), 2, 6));

    // A broken document empties the activity list, but the items in the store and the name in
    // ACTIVITYINFO stay.
    GameActivity::parseConfig("<Root");
    EXPECT_THAT(activities, IsEmpty());
    EXPECT_EQ(GameActivity::ACTIVITYINFO.name, "party");
    EXPECT_TRUE(data.hasActivityConfig());
}

TEST_F(Activities, ChipsAreWorthTheirCountAndOtherPrizesTheirValue) {
    GameActivity::parseConfig(kFile);
    const auto worth = [](int chips) { return Field(&GameActivityProperty::value, chips); };
    // Reward 1 is chips (kind 1) and takes the 500 from its items text, not its value 9. Reward 2
    // is another kind and takes its value 70. Reward 3 is chips without a count, so 0.
    EXPECT_THAT(party, ElementsAre(worth(500), worth(70), worth(0)));
}

TEST_F(Activities, AnItemIsClaimableByItsOwnCounterAndFlag) {
    GameActivity::parseConfig(kFile);
    EXPECT_FALSE(data.hasActivityComplete()) << "ids 0 and 9 have no flag";

    data.setActivityLoginInfo(*Proto::read<Proto::stGetLogonsInfoS>(Wire(2, 77, 17).u8(8, 2).u8(9, 1)));
    // This login item stays claimable for the rest of the test, hence the 1 subtracted in the
    // lambda below.
    EXPECT_EQ(data.claimableActivityCount(), 1);

    const struct { int counter, flag; } roomTypes[] = {{8, 12}, {10, 20}, {28, 32}, {30, 47}};
    for (const auto [counter, flag] : roomTypes) {
        const auto claimable = [&](const Wire& message) {
            data.setActivityPlayRoundSInfo(*Proto::read<Proto::stGetPlayRoundSInfoS>(message));
            return data.claimableActivityCount() - 1;
        };
        EXPECT_EQ(claimable(Wire(2, 78, 48).u16(counter, 9)), 0) << counter;
        EXPECT_EQ(claimable(Wire(2, 78, 48).u16(counter, 10)), 1) << counter;
        EXPECT_EQ(claimable(Wire(2, 78, 48).u16(counter, 10).u8(flag, 1)), 0) << counter;
    }
}

TEST_F(Activities, ACardPartyItemFollowsTheServerFromProgressToClaim) {
    EventRecorder events;
    data.setGameActivityStatus(4, 1, ActivityStatus::Running, 1);
    EXPECT_THAT(events.ids, IsEmpty());
    data.setGameActivityStatus(4, 3, ActivityStatus::Claimable, 2'147'483'647);
    EXPECT_TRUE(data.hasActivityComplete());

    // Three names of 49 bytes follow a 12-byte header, at 12, 61 and 110. The wire is edited in
    // place, so the lists sent are a, x, a and a, b, a for item 4, then the last one again for
    // item 5.
    Wire winners = Wire(2, 72, 12 + 3 * 49).u8(6, 4).u8(7, 3).u32(8, 2'147'483'647).text(12, "a").text(110, "a");
    data.setGameActivityWinners(listIn<Proto::stActivityWinners>(winners.text(61, "x")));
    data.setGameActivityWinners(listIn<Proto::stActivityWinners>(winners.text(61, "b")));
    data.setGameActivityWinners(listIn<Proto::stActivityWinners>(winners.u8(6, 5).u32(8, 50)));
    // Still the 1 from the first status: 2'147'483'647 does not replace it, and the 50 goes to
    // item 5.
    EXPECT_EQ(party.at(0).leftaward, 1u);

    data.setGameActivityClaimed(4, "me");
    EXPECT_THAT(party[0].winners, ElementsAre("a", "b", "me"));
    data.setGameActivityClaimed(4, "me");
    EXPECT_EQ(party[0].leftaward, 0u);
    EXPECT_FALSE(data.hasActivityComplete());
    EXPECT_EQ(events.count(Event::CardPartyItemChanged), 3);
}

TEST_F(Activities, AnAchievementKeepsTheStatusThatCameBeforeItsDefinition) {
    data.setAchieveStatus(1, AchieveStatus::Claimable);
    data.addAchieve({.achieveid = 1, .hasReceiveDes = "well done"});
    EXPECT_EQ(data.getAchieveByID(1)->status, AchieveStatus::Claimable);
    EXPECT_EQ(data.getAchieveByID(1)->hasReceiveDes, "well done");
}

using Tasks = ConnectedState;

TEST_F(Tasks, TheListIsReplacedAndDecidesWhichStepsAreReported) {
    auto* tasks = CTaskManager::shareTaskManager();
    EventRecorder events;
    int refreshes = 0;
    tasks->setTaskCentre([&] { ++refreshes; });

    Wire list = Wire(2, 7, 10 + 15 * 13).u32(6, 15);
    for (int i = 0; i < 15; ++i) list.u32(10 + 13 * i, i + 1).u32(14 + 13 * i, 5);
    // A task has 13 bytes from offset 10: id, target, progress and a flag byte. Task 1 stands at 5
    // of 5, task 2 at 4, task 3 at 9 with its flag set, so one task counts.
    list.u32(18, 5).u32(18 + 13, 4).u32(18 + 26, 9).u8(22 + 26, 1);
    tasks->setData(listIn<Proto::stNoticeQuest>(list));
    EXPECT_EQ(tasks->getTasksNum(), 1);
    tasks->shareToFriend();
    tasks->shareToBoard();
    EXPECT_THAT(sent(), ElementsAre(Wire(2, 8, 10).u32(6, 14)));

    tasks->setData(listIn<Proto::stNoticeQuest>(Wire(2, 7, 10)));
    tasks->shareToFriend();
    tasks->addFriend();
    // sent() gives what went out since it was last called, so the earlier 14 is not here. With the
    // list empty, the two steps lead to one report.
    EXPECT_THAT(sent(), ElementsAre(Wire(2, 8, 10).u32(6, 12)));
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(events.count(Event::TasksChanged), 2);
}

}  // namespace
