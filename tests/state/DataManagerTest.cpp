/*
 * Drives the central client store through its setters and checks what it keeps, sends and clears.
 * The Store tests run with an open connection, so requests can be read back as bytes through
 * sent(). Time comes from a clock that the tests move by hand, and the screenshot and hall routes
 * are replaced by lambdas that record the calls. Data differ in how long they live: a table change
 * clears less than a full reset, and a logout removes the login token but not every stored value.
 */
#include <cstdlib>
#include <filesystem>

#include "StateTest.h"
#include "common/Routes.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "state/props/PropManager.h"

namespace {

using Proto::ServerRoomType;
using Store = ConnectedState;

Proto::stRoleMainData roleOf(Proto::CharID id, std::string_view account = "") {
    Proto::stRoleMainData role;
    role.charID = id;
    role.account = account;
    return role;
}

TEST_F(Store, RoleDataSetTheLevelTheKeyAndTheServersClock) {
    auto role = roleOf(7);
    role.level = 4;
    role.serverTime = 5000;
    data.setMainUserData(role, 99);
    // The second call carries key 0, which must leave 99 in place. The level is stored one above
    // the 4 that was sent and does not grow again with the second call.
    data.setMainUserData(role, 0);
    EXPECT_EQ(+data.role().level, 5);
    EXPECT_EQ(data.getSessionKey(), 99u);

    // Server time runs on from the 5000 in the role data. After 9 seconds 5010 is still ahead; at
    // 5010 itself the item has expired.
    const PlayerData player{.tableSkinExpire = 5010};
    engine::Clock::advance(9);
    EXPECT_EQ(data.getServerTime(), 5009);
    EXPECT_TRUE(player.isExistExchangeCoinBussiness() && player.isExistExchange());
    EXPECT_FALSE(player.isExistExchangeAvatar() || player.isExistExchangeCardBack());
    engine::Clock::advance(1);
    EXPECT_FALSE(player.isExistExchange());
    // Expiry times are read as signed 32-bit seconds, so 0x8000'0000 is negative while 0x7FFF'FFFF
    // is the latest time possible.
    EXPECT_FALSE(PlayerData{.avatarExpire = 0x8000'0000}.isExistExchangeAvatar()) << "a time before 1970";
    EXPECT_TRUE(PlayerData{.avatarExpire = 0x7FFF'FFFF}.isExistExchangeAvatar());
}

TEST_F(Store, TheSuitableRoomFollowsTheChips) {
    // The limits belong to the lower room: 80,000 is still type 0 and 80,001 is type 1. The low 32
    // bits of 1LL << 32 are zero, so a value cut to 32 bits would give 0 instead of 3.
    const std::pair<Chips, int> cases[] = {{80'000, 0},    {80'001, 1}, {800'000, 1}, {800'001, 3},
                                           {1LL << 32, 3}, {-1, 3},     {0, 0}};
    for (const auto& [chips, type] : cases) {
        data.role().chips = chips;
        EXPECT_EQ(static_cast<int>(data.getMaxRoomType()), type) << chips;
    }
}

TEST_F(Store, OtherRolesAreAskedForWhereTheyAreKnownAndCachedOnce) {
    EXPECT_EQ(data.OnRequestOtherRoleData(8), nullptr);
    EXPECT_THAT(sent(), ElementsAre(Wire(2, 15, 59).u32(6, 8)));

    const auto* cached = data.PushOtherRoleData(roleOf(8, "old"));
    // The entry is found by its id and updated in place, so the pointer stays the same and the old
    // account name no longer leads to it.
    EXPECT_EQ(data.PushOtherRoleData(roleOf(8, "u8")), cached);
    EXPECT_EQ(data.GetOtherRoleData("old"), nullptr);

    WireServer roomServer;
    connect(ServerLinks::shared()->room, roomServer);
    // A cached role is returned at once, yet the request still goes out. With the room connected,
    // the request by id alone goes there; those with an account use the first link. The 60 letters
    // are cut to 48, which leaves one byte of the 59 after them.
    EXPECT_EQ(data.OnRequestOtherRoleData(8), cached);
    EXPECT_EQ(data.OnRequestOtherRoleData("u8"), cached);
    data.OnRequestOtherRoleData(std::string(60, 'a'), 9);
    EXPECT_THAT(sent(),
                ElementsAre(Wire(2, 15, 59).text(10, "u8"), Wire(2, 15, 59).u32(6, 9).text(10, std::string(48, 'a'))));
    EXPECT_THAT(roomServer.takeMessages(), ElementsAre(Wire(2, 15, 59).u32(6, 8)));
}

TEST_F(Store, ThereIsOnePlayerToASeatAndNoSeatBeyondTheNinth) {
    Proto::stRoomInfo room;
    room.capacity = 200;
    data.SetRoomInfoData(room);
    EXPECT_EQ(data.roomInfo().capacity, 9);

    // Seats 0 and 10 are refused. Adding seat 2 again overwrites that player in place, so the list
    // keeps its order of arrival: 5, 2, 9.
    for (int seat : {0, 5, 10, 2, 9}) data.addPlayer({.seatID = seat});
    PlayerData* self = data.addPlayer({.charID = 7, .seatID = 2, .status = PlayerStatus::Folded});
    const auto seat = [](int number) { return Field(&PlayerData::seatID, number); };
    EXPECT_THAT(data.getPlayerList(), ElementsAre(seat(5), seat(2), seat(9)));
    EXPECT_EQ(data.getSelfPlayer(), nullptr);
    EXPECT_FALSE(data.isShowBox());

    data.setSelfSeat(2);
    data.removePlayer(5);
    data.removePlayer(3);
    // The pointer from addPlayer still holds after another player has left the list, and removing
    // the empty seat 3 did no harm.
    EXPECT_EQ(data.getSelfPlayer(), self);
    EXPECT_TRUE(data.isShowBox());
    for (int step = 0; step <= 5; ++step) {
        data.getGameData()->gameStep = GameStep{step};
        EXPECT_EQ(data.isGaming(), step >= 1 && step <= 4) << step;
    }

    data.removePlayer(2);
    EXPECT_EQ(data.getSelfSeat(), 0);
}

TEST_F(Store, AChangeOfTableKeepsTheSessionAndAFullResetDoesNot) {
    int hallCleared = 0;
    routes().lobby.clearGameHallPlayData = [&] { ++hallCleared; };
    data.addPlayer({.seatID = 1});
    data.PushOtherRoleData(roleOf(8));
    *data.getGameData() = {.publicCards = {0x11}, .dealerSeatID = 3, .turnMaxChip = 50, .pools = {{{10, {1}}}}};
    data.setUserAccount("tom");
    data.addBuyLuckPool(ServerRoomType::Master);
    data.roomList.AddRoomInfo(1);
    data.addMttInfo({.matchID = 4});
    data.addSngData(1, {.nId = 1});
    data.setAchieveStatus(1, AchieveStatus::Claimed);
    data.setDiamonAwards({});
    data.onTutorialOffered();
    PropManager::getIntance()->set({90, 1});
    // Ten facts that outlive a table change, asked anew at each call: all true after reset(false),
    // all false after reset(true). The last turns false once the hall route has been called.
    const auto session = [&] {
        return std::vector<bool>{data.getUserAccount() == "xxxxtom",
                                 data.isBuyLuckPool(ServerRoomType::Master),
                                 data.roomList.GetRoomInfo(1) != nullptr,
                                 data.isSignUpMtt(4),
                                 data.getSngData(1).nId == 1,
                                 !data.getAchieve().empty(),
                                 data.getDiamonAwards().has_value(),
                                 data.holeCardHint.pending,
                                 PropManager::getIntance()->isEnough(90, 1),
                                 hallCleared == 0};
    };

    data.reset(false);
    const GameData& game = *data.getGameData();
    EXPECT_THAT(data.getPlayerList(), IsEmpty());
    EXPECT_EQ(data.GetOtherRoleData(8), nullptr);
    EXPECT_THAT(game.pools[0], FieldsAre(0, IsEmpty(), testing::Each(0)));
    EXPECT_EQ(game.turnMaxChip + game.publicCards[0], 0);
    EXPECT_EQ(game.dealerSeatID, 3);
    EXPECT_THAT(session(), testing::Each(true));

    data.reset(true);
    EXPECT_THAT(session(), testing::Each(false));
}

TEST_F(Store, LoginValuesAreWrittenAtOnceForTheOwnerAloneAndTheTokenGoesAtLogout) {
    const std::string path = engine::Files::writableFolder() + "store.json";
    EXPECT_EQ(data.getHeadId(), "100");
    data.setKwToken("secret");
    data.setPhoneNumber("13800000000");
    data.setVornID("u1");
    data.addMail({.id = 1});
    // Opens the file a second time, so the token must already be on disk and not just in the
    // memory of the store.
    EXPECT_EQ(engine::KeyValueStore(path).text("kwtoken"), "secret");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);

    data.onLoginOut();
    const engine::KeyValueStore onDisk(path);
    EXPECT_EQ(onDisk.text("kwtoken") + onDisk.text("phoneNumber"), "");
    EXPECT_EQ(onDisk.text("m_vornid"), "u1");
    EXPECT_THAT(data.mails(), IsEmpty());
}

TEST(TimeText, IsReadInTheCurrentLocalYear) {
    // In POSIX notation CST-8 lies 8 hours ahead of UTC. 08:09 local is then 00:09 UTC, one day
    // and nine minutes after 1,672,531,200, the start of 2023, which is the year the clock has to
    // show. A single digit for the minutes gives 0.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(DataManager::GetTimeStampByStr("01-02 08:09"), 1'672'531'200 + 86'400 + 9 * 60);
    EXPECT_EQ(DataManager::GetTimeStampByStr("01-02 08:0"), 0);
}

TEST_F(Store, TheJackpotIsKeptIn32Bits) {
    EventRecorder events;
    data.setBounsInfo({(1LL << 32) + 5, 1});
    EXPECT_THAT(data.getBounsInfo(), FieldsAre(5, 1));
    EXPECT_THAT(events.ids, ElementsAre(Event::JackpotInfo));
}

TEST_F(Store, TheHistoryKeepsTwentyReviewsAndElevenScreenshots) {
    for (std::uint8_t hand = 0; hand < 21; ++hand) data.addMastOpenCard({.rakeType = hand});
    EXPECT_THAT(data.getMastOpenCard(), SizeIs(20));
    EXPECT_EQ(data.getMastOpenCard().front().rakeType, 1);

    std::vector<std::string> taken;
    std::function<void(bool)> written;
    // Keeps the completion callback instead of calling it, so the test decides when a file counts
    // as written and can look at the list in between.
    routes().table.saveDeskScreenshot = [&](const std::string& path, std::function<void(bool)> then) {
        taken.push_back(path);
        written = std::move(then);
    };
    for (int hand = 0; hand < 11; ++hand) {
        data.saveBattleHistory();
        written(true);
    }
    EXPECT_EQ(data.battleHistory(), taken);

    // The twelfth hand's file is the first's, which is listed neither as the first hand's nor, until it is written, as
    // the twelfth's.
    data.saveBattleHistory();
    const std::string first = engine::Files::writableFolder() + "tmpdir/battleHistory_0.jpg";
    ASSERT_THAT(taken, SizeIs(12));
    EXPECT_EQ(taken.back(), first);
    const std::vector eleventh(taken.begin() + 1, taken.end() - 1);
    EXPECT_EQ(data.battleHistory(), eleventh);
    written(true);
    EXPECT_EQ(data.battleHistory(), std::vector(taken.begin() + 1, taken.end()));

    // A file that could not be written is not listed.
    data.saveBattleHistory();
    written(false);
    // The thirteenth hand took over the second hand's file, so that entry is gone as well and ten
    // remain.
    EXPECT_EQ(data.battleHistory(), std::vector(taken.begin() + 2, taken.end() - 1));

    data.roomInfo().roomType = ServerRoomType::SitAndGo;
    data.saveBattleHistory();
    EXPECT_THAT(taken, SizeIs(13));
}

}  // namespace
